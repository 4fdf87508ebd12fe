#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"

namespace KavoApp {

class View;

/// The six show and hide routines of a view, over its alpha, scale and position.
class TransitionUtil {
public:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float POP_SECONDS = 0.7f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float SLIDE_DROP = 40.0f;  // units below the centre, in the view's parent space
    static constexpr float POP_SCALE = 0.7f;
    static constexpr float POP_AMPLITUDE = 0.5f;
    static constexpr float POP_PERIOD = 0.7f;

    /// Maps the window [start, end] of a progress onto 0 to 1.
    static float Shift(float start, float end, float t);
    static Engine::Routine FadeIn(Engine::Ref<View> view, bool animated);
    static Engine::Routine FadeOut(Engine::Ref<View> view, bool animated);
    static Engine::Routine PopIn(Engine::Ref<View> view, bool animated);
    static Engine::Routine PopOut(Engine::Ref<View> view, bool animated);
    static Engine::Routine SlideIn(Engine::Ref<View> view, bool animated);
    static Engine::Routine SlideOut(Engine::Ref<View> view, bool animated);
};

}  // namespace KavoApp
