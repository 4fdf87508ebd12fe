#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoTouch {
class Touch;
}

namespace Pudlet::Diaper {

class Trashcan;

/// Something the child drags and throws away: it follows the finger while held and falls under its own gravity
/// when let go. A gentle release near or above the can is steered into its opening; a hard throw flies free.
/// Motion is in world units per frame.
class Trashable : public Engine::Component {
public:
    static void Describe(Engine::Schema<Trashable>& schema);

    /// The fastest release, in units per frame, that is still steered into the can.
    static constexpr float MAX_VELOCITY = 0.145f;
    /// A gentle release inside the can's box hops up at least this fast, and this fast when far below the opening.
    static constexpr float MIN_HOP = 0.03f;
    static constexpr float MAX_HOP = 0.09f;
    static constexpr float HOP_DEPTH = 0.8f;  // units below the opening for the highest hop
    static constexpr float WALL_OFFSET = 0.15f;

    Engine::Ref<Engine::Node> TrashcanOverlap;
    float MoveResponse = 0.2f;
    float Gravity = -0.0025f;  // units per frame, added to the vertical velocity while free
    Engine::Vector2 Velocity{0.0f};
    Engine::Ref<Diaper::Trashcan> Trashcan;
    bool Tossed = false;
    bool IsGoingInTrash = false;
    bool Eligible = false;
    bool Trashed = false;

    /// While held: joins the can's incoming items when above the opening, leaves them otherwise.
    void CheckAboveTrash();
    /// The release test: a gentle release is steered into the can when it can reach it.
    void CheckTrashVelocity();
    void CalculateTrajectory(Engine::Vector2 velocity);
    float MaxHeight(Engine::Vector2 velocity) const;

    float VerticalDistanceAtTime(float t) const;
    float HorizontalDistanceAtTime(float t) const;
    float HorizontalRange() const;
    bool IsGoingTooFast() const;

    /// The item's start: clears its flags. Runs when the item starts, and by hand when it is handed out again.
    virtual void StartStep();
    /// The per-frame step; derived items run the base step first.
    virtual void Step();
    virtual void LandedInsideTrashcan() {}
    /// Back to the state of a fresh item.
    virtual void ResetTrashable();
    virtual void BecameEligible() {}

    /// The finger's point in the world through the main camera (x and y).
    static Engine::Vector2 WorldPoint(const KavoTouch::Touch& touch);

protected:
    void OnStart() override { StartStep(); }
    void OnUpdate() override { Step(); }
    /// The item left play (landed, lost or pooled): it no longer keeps the lid open.
    void LeavePlay();
};

}  // namespace Pudlet::Diaper
