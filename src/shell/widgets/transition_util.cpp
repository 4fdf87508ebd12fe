/*
 * Animates a view in and out by fading, popping or sliding it. Each public routine hands Run a
 * duration and a function without captures that turns a progress of 0 to 1 into a pose; Run
 * advances the progress by frame time and applies the poses. Positions are built around the centre
 * of the view's canvas.
 */
#include "shell/widgets/transition_util.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "shell/widgets/view.h"

namespace KavoApp {
namespace {

/// One frame of a transition: the alpha and, when given, the scale and position it puts the view at.
struct Pose {
    float Alpha = 1;
    float Scale = 1;
    Engine::Vector3 Position{0.0f};
};

using PoseAt = Pose (*)(float t, Engine::Vector3 centre);

// Without a canvas or its rect the centre falls back to the origin. The z is always 0, so a
// transition also resets the view's depth.
Engine::Vector3 CentreOf(View& view) {
    Engine::Canvas* canvas = view.Canvas();
    auto* rect = canvas ? canvas->GetNode().GetComponent<Engine::RectTransform>() : nullptr;
    Engine::Vector2 centre = rect ? rect->GetRect().Center() : Engine::Vector2(0.0f);
    return {centre.x, centre.y, 0.0f};
}

void Apply(View& view, const Pose& pose, bool scale, bool position) {
    // A view without a canvas group cannot fade, but its scale and position are still set.
    if (Engine::CanvasGroup* group = view.Group())
        group->SetAlpha(pose.Alpha);
    if (scale)
        view.GetNode().SetLocalScale(Engine::Vector3(pose.Scale));
    if (position)
        view.GetNode().SetLocalPosition(pose.Position);
}

/// The common frame of the six: the first pose at once, then one pose a frame until the duration has passed.
Engine::Routine Run(Engine::Ref<View> view, bool animated, float duration, PoseAt poseAt, bool scale, bool position) {
    if (!view)
        co_return;
    // Read once, so a canvas that changes size during the transition does not move its target.
    Engine::Vector3 centre = CentreOf(*view);
    // The first pose sets everything, which clears a scale or offset left by an earlier pop or
    // slide. The last pose can then limit itself to what the transition really changes.
    Apply(*view, poseAt(0, centre), true, true);
    if (!animated) {
        Apply(*view, poseAt(1, centre), scale, position);
        co_return;
    }
    float elapsed = 0;
    // Tested again after each wait, since the view may be gone by the next frame.
    while (view) {
        elapsed += Engine::Time::DeltaTime();
        // Returning here also keeps the division below from seeing a zero duration, and ends
        // exactly on the pose for 1 however long the last frame was.
        if (elapsed >= duration) {
            Apply(*view, poseAt(1, centre), scale, position);
            co_return;
        }
        Apply(*view, poseAt(std::clamp(elapsed / duration, 0.0f, 1.0f), centre), true, true);
        co_await Engine::NextFrame();
    }
}

Engine::Vector3 Dropped(Engine::Vector3 centre) {
    return centre - Engine::Vector3(0, TransitionUtil::SLIDE_DROP, 0);
}

float PopScale(float from, float to, float t) {
    return KavoEasing::Elastic::EaseOut(from, to, t, TransitionUtil::POP_AMPLITUDE, TransitionUtil::POP_PERIOD);
}

}  // namespace

float TransitionUtil::Shift(float start, float end, float t) {
    // Progress outside the window is held at its ends: with a window of 0.7 to 1, 0.5 gives 0 and
    // 0.85 gives 0.5. The start and end must differ, as their distance is the divisor.
    return std::clamp((t - start) / (end - start), 0.0f, 1.0f);
}

Engine::Routine TransitionUtil::FadeIn(Engine::Ref<View> view, bool animated) {
    return Run(
        view, animated, FADE_SECONDS,
        [](float t, Engine::Vector3 c) {
            return Pose{KavoEasing::Cubic::EaseOut(0.0f, 1.0f, t), 1, c};
        },
        false, false);
}

Engine::Routine TransitionUtil::FadeOut(Engine::Ref<View> view, bool animated) {
    return Run(
        view, animated, FADE_SECONDS,
        [](float t, Engine::Vector3 c) {
            return Pose{KavoEasing::Cubic::EaseOut(1.0f, 0.0f, t), 1, c};
        },
        false, false);
}

Engine::Routine TransitionUtil::PopIn(Engine::Ref<View> view, bool animated) {
    return Run(
        view, animated, POP_SECONDS,
        [](float t, Engine::Vector3 c) {
            // The alpha is full after 0.3 of the 0.7 seconds, that is at 0.21 s, while the scale
            // goes on to the end.
            return Pose{KavoEasing::Cubic::EaseOut(0.0f, 1.0f, Shift(0, 0.3f, t)), PopScale(POP_SCALE, 1, t), c};
        },
        true, false);
}

Engine::Routine TransitionUtil::PopOut(Engine::Ref<View> view, bool animated) {
    return Run(
        view, animated, POP_SECONDS,
        [](float t, Engine::Vector3 c) {
            // The view stays opaque until 0.49 s and fades over the remaining 0.21 s.
            return Pose{KavoEasing::Cubic::EaseOut(1.0f, 0.0f, Shift(0.7f, 1, t)), PopScale(1, POP_SCALE, t), c};
        },
        true, false);
}

Engine::Routine TransitionUtil::SlideIn(Engine::Ref<View> view, bool animated) {
    return Run(
        view, animated, SLIDE_SECONDS,
        [](float t, Engine::Vector3 c) {
            return Pose{KavoEasing::Cubic::EaseOut(0.0f, 1.0f, Shift(0, 0.666f, t)), 1,
                        KavoEasing::Cubic::EaseOut(Dropped(c), c, t)};
        },
        false, true);
}

Engine::Routine TransitionUtil::SlideOut(Engine::Ref<View> view, bool animated) {
    return Run(
        view, animated, SLIDE_SECONDS,
        [](float t, Engine::Vector3 c) {
            // The alpha holds for the first third, about 0.1 s, while the view already starts to
            // drop.
            return Pose{KavoEasing::Cubic::EaseIn(1.0f, 0.0f, Shift(0.333f, 1, t)), 1,
                        KavoEasing::Cubic::EaseIn(c, Dropped(c), t)};
        },
        false, true);
}

}  // namespace KavoApp
