/*
 * Opens the lid while something is on its way in or a finger rests on the can, and takes in items
 * that have fallen far enough. Trashable items add and remove themselves through the incoming
 * list, which holds references and does not own them. UpdateIncoming turns that list and m_Touch
 * into a target angle, and UpdateLid eases the lid toward it and plays the sounds. As the lid is
 * updated first, a new target shows from the next frame.
 */
#include "pudlet/activities/diaper/trashcan.h"

#include <algorithm>
#include <cmath>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/math/math.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"
#include "pudlet/activities/diaper/diaper_sound_controller.h"
#include "pudlet/activities/diaper/trashable.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(Trashcan, "Pudlet.Diaper.Trashcan");

void Trashcan::Describe(Engine::Schema<Trashcan>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SceneController", &Trashcan::SceneController);
    schema.Field("Lid", &Trashcan::Lid);
    schema.Field("LidHeight", &Trashcan::LidHeight);
    schema.Field("ThrowHeight", &Trashcan::ThrowHeight);
    schema.Field("TrashedPosition", &Trashcan::TrashedPosition);
    schema.Field("LeftBound", &Trashcan::LeftBound);
    schema.Field("RightBound", &Trashcan::RightBound);
}

Engine::BoxCollider2D* Trashcan::Box() {
    return Engine::CachedOnNode(m_Box, GetNode());
}

// Without a box collider no point counts as inside.
bool Trashcan::BoxContains(Engine::Vector2 point) {
    Engine::BoxCollider2D* box = Box();
    return box && box->OverlapPoint(point);
}

bool Trashcan::IsIncoming(const Trashable& item) const {
    return std::any_of(m_IncomingItems.begin(), m_IncomingItems.end(),
                       [&item](const Engine::Ref<Trashable>& listed) { return listed.Get() == &item; });
}

// Held items call this each frame they are above the opening, so one already listed is not added
// twice. Items marked as trashed are refused until UpdateIncoming clears the mark.
void Trashcan::AddToIncoming(Trashable& item) {
    if (item.Trashed || IsIncoming(item))
        return;
    m_IncomingItems.emplace_back(&item);
}

void Trashcan::RemoveFromIncoming(Trashable& item) {
    std::erase_if(m_IncomingItems, [&item](const Engine::Ref<Trashable>& listed) { return listed.Get() == &item; });
}

void Trashcan::OnStart() {
    if (auto* observer = GetNode().GetComponent<KavoTouch::TouchAreaObserver>()) {
        observer->TouchDownDelegate = [this](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
            OnCanTouchDown(touch);
        };
        observer->TouchUpDelegate = [this](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
            OnCanTouchUp(touch);
        };
        // A cancelled touch lets go of the can as a lifted one does, or the lid would stay open.
        observer->TouchCancelledDelegate =
            [this](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) { OnCanTouchUp(touch); };
    }
}

// A newer finger replaces the earlier one, whose lifting then no longer matters to OnCanTouchUp.
void Trashcan::OnCanTouchDown(const std::shared_ptr<KavoTouch::Touch>& touch) {
    m_Touch = touch;
}

void Trashcan::OnCanTouchUp(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch == m_Touch)
        m_Touch.reset();
}

void Trashcan::OnUpdate() {
    UpdateLid();
    UpdateIncoming();
}

void Trashcan::UpdateLid() {
    using Engine::Math::Approximately;
    // Both sounds are tested before the lid moves, while the angle is still the one from which the
    // new movement starts.
    if (m_CurrentRotation < OPEN_SOUND_ANGLE && Approximately(m_TargetRotation, OPEN_ROTATION))
        DiaperSoundController::Instance()->TrashcanOpen();
    if (Approximately(m_CurrentRotation, OPEN_ROTATION) && Approximately(m_TargetRotation, 0))
        DiaperSoundController::Instance()->TrashcanClose();

    if (!Approximately(m_CurrentRotation, m_TargetRotation)) {
        float before = m_CurrentRotation;
        // Each frame covers a share of the remaining angle, so the lid slows as it arrives; the
        // approximate comparison above decides when it is at rest.
        m_CurrentRotation = Engine::Math::MoveTowards(
            m_CurrentRotation, m_TargetRotation, ROTATION_RESPONSE * std::fabs(m_TargetRotation - m_CurrentRotation));
        m_LidState = m_CurrentRotation > before ? States::Opening : States::Closing;
        // The sign is forced, so the lid turns to the same side whatever the sign of the angle.
        if (Lid)
            Lid->SetLocalEulerAngles({0, 0, -std::fabs(m_CurrentRotation)});
    } else if (Approximately(m_CurrentRotation, 0)) {
        m_LidState = States::Closed;
    } else if (Approximately(m_CurrentRotation, OPEN_ROTATION)) {
        m_LidState = States::Open;
    }
}

void Trashcan::UpdateIncoming() {
    // Items that no longer exist would keep the list filled and the lid open.
    std::erase_if(m_IncomingItems, [](const Engine::Ref<Trashable>& item) { return !item; });
    bool touched = m_Touch != nullptr;
    // Set before the early return, so the lid works even without a TrashedPosition, though nothing
    // can land then. An item landing below still counts for this frame's target.
    m_TargetRotation = !m_IncomingItems.empty() || touched ? OPEN_ROTATION : 0;
    if (!TrashedPosition)
        return;
    float bottom = TrashedPosition->Position().y;
    bool anyLanded = false;
    // Landing may change the list (an item that leaves play leaves it), so walk a copy.
    std::vector<Engine::Ref<Trashable>> items = m_IncomingItems;
    for (const Engine::Ref<Trashable>& ref : items) {
        Trashable* item = ref.Get();
        // Height alone is not enough: the item must also have passed the top of an aimed flight.
        if (!item || !item->Eligible || item->GetNode().Position().y >= bottom)
            continue;
        item->LandedInsideTrashcan();
        // Has to follow the landing call, because a tissue goes back to its box there and its
        // reset clears this flag.
        item->Trashed = true;
        anyLanded = true;
    }
    if (!anyLanded)
        return;
    for (const Engine::Ref<Trashable>& ref : items) {
        Trashable* item = ref.Get();
        if (item && item->Trashed) {
            // Takes out items whose landing did not do so themselves.
            RemoveFromIncoming(*item);
            // Lets a reused item join the list again, since AddToIncoming turns away those still
            // marked.
            item->Trashed = false;
        }
    }
}

}  // namespace Pudlet::Diaper
