#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoApp {

/// Base of the shell's UI panels: a canvas group to fade, the canvas to centre on, and show and hide routines.
class View : public Engine::Component {
public:
    static void Describe(Engine::Schema<View>& schema);

    Engine::Canvas* Canvas();
    Engine::CanvasGroup* Group();
    Engine::Node& Transform() { return GetNode(); }
    Engine::RectTransform* RectTransform();

    virtual Engine::Routine Appear(bool animated);
    virtual Engine::Routine Disappear(bool animated);
    /// Languages whose fonts draw no bold or italic get plain text.
    virtual void Repaint();

private:
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_Group;
};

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
