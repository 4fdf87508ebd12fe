/*
 * Turns what the child does with the clothes into sounds, puppet reactions and changes of place. A
 * grabbed item goes into the grabbed depth group. On release it either attaches to the socket that
 * TestItemAgainstSockets picks or goes into the dropped group. Wearing and discarding both end in
 * ReplaceItem, which asks the item's stash for the next one. Once the scene has come in, the
 * RunIntro routine shows each stash's first item. The sound, behaviour and photo controllers may
 * each be absent, and then just their own step is skipped.
 */
#include "pudlet/activities/dress/dress_scene_controller.h"

#include <limits>

#include "foundation/depth/depth_group.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/bodysuit.h"
#include "pudlet/activities/dress/dress_behaviour_controller.h"
#include "pudlet/activities/dress/dress_item.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/dress_item_stash.h"
#include "pudlet/activities/dress/dress_sound_controller.h"
#include "pudlet/activities/dress/photo_controller.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressSceneController, "Pudlet.Dress.DressSceneController");

constexpr const char* RUN_INTRO = "RunIntro";

namespace {

DressSoundController* Sounds() {
    return DressSoundController::Instance();
}

}  // namespace

void DressSceneController::Describe(Engine::Schema<DressSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("DroppedItems", &DressSceneController::m_DroppedItems);
    schema.Field("GrabbedItems", &DressSceneController::m_GrabbedItems);
}

DressBehaviourController* DressSceneController::BehaviourController() {
    return Engine::CachedOnNode(m_BehaviourController, GetNode());
}

Dress::PhotoController* DressSceneController::GetPhotoController() {
    return Engine::CachedInChildren(m_PhotoController, GetNode(), true);
}

// The flag is set before the search, so a scene without sockets is not searched again on each
// release. Sockets added after the first call are not picked up.
const std::vector<Engine::Ref<DressItemSocket>>& DressSceneController::Sockets() {
    if (!m_SocketsGathered) {
        m_SocketsGathered = true;
        for (DressItemSocket* socket : GetNode().GetComponentsInChildren<DressItemSocket>())
            m_Sockets.emplace_back(socket);
    }
    return m_Sockets;
}

// ---- Scene

void DressSceneController::OnEnable() {
    ActivitySceneController::OnEnable();
    Bodysuit::OnSceneEnable();
}

void DressSceneController::OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                                  KavoNavigation::SceneTransition* transition) {
    ActivitySceneController::OnSceneDidTransitionIn(sceneController, transition);
    if (sceneController == this)
        StartRoutine(RunIntro(INTRO_DELAY), RUN_INTRO);
}

// Steps through the stashes and points the puppet's attention at each new item, as long as nobody
// else has moved it. `target` remembers the item noticed last and starts empty. With stashes A and
// B, A's item is noticed only if the puppet has no target yet, and B's only if the puppet still
// looks at A's item.
Engine::Routine DressSceneController::RunIntro(float delay) {
    co_await Engine::NextFrame();
    Engine::Ref<Engine::Node> target;
    // Inactive nodes have to be included, because a stash switches its own object off once its
    // items are gathered.
    for (DressItemStash* stash : GetNode().GetComponentsInChildren<DressItemStash>(true)) {
        stash->RevealItem();
        if (DressSoundController* sounds = Sounds())
            sounds->ItemReveal();
        BabyPuppet::Puppet* puppet = GetPuppet();
        DressItem* latest = stash->LatestItem();
        // The child may have drawn the baby's eyes elsewhere meanwhile; then the intro leaves them be.
        if (puppet && latest && puppet->Target() == target.Get()) {
            if (DressBehaviourController* driver = BehaviourController())
                driver->OnNoticeRevealItem(*latest);
            target = &latest->GetNode();
        }
        co_await Engine::Seconds(delay);
    }
    // Fetched again because the routine has been suspended since the last lookup. The mood rises
    // and the target is cleared only if the puppet still looks where the intro left it.
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (puppet && puppet->Target() == target.Get()) {
        puppet->ApplyMoodChange(BabyPuppet::MoodChange::StepUp);
        puppet->SetTarget(nullptr);
    }
}

// ---- Puppet

void DressSceneController::OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour&) {}

void DressSceneController::OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour&) {}

void DressSceneController::OnPokePuppet(BabyPuppet::Puppet&) {
    if (DressBehaviourController* driver = BehaviourController())
        driver->OnPoke();
}

// ---- Items

void DressSceneController::OnGrabItem(DressItem& item) {
    if (DressSoundController* sounds = Sounds())
        sounds->GrabItem();
    if (KavoUtils::DepthGroup* grabbed = m_GrabbedItems.Get()) {
        grabbed->AddElement(item);
        grabbed->CompactElements();
    }
    DressBehaviourController* driver = BehaviourController();
    if (!driver)
        return;
    // The item is still on its socket at this point if it was worn, which tells undressing apart
    // from picking up a loose item.
    if (item.IsAttached())
        driver->OnRemoveItem(item);
    else
        driver->OnGrabItem(item);
}

void DressSceneController::OnDragItem(DressItem& item) {
    if (DressBehaviourController* driver = BehaviourController())
        driver->OnDragItem(item);
}

void DressSceneController::OnReleaseItem(DressItem& item) {
    if (DressItemSocket* socket = TestItemAgainstSockets(item, Sockets())) {
        ApplyItemToSocket(item, *socket);
        if (DressSoundController* sounds = Sounds())
            sounds->ApplyItem();
        return;
    }
    if (DressSoundController* sounds = Sounds())
        sounds->DiscardItem();
    DropItem(item);
}

// Compares squares throughout, so no roots are needed. Both limits belong to the socket and are
// inclusive. With a squared reach of 4, a gap of (1, 1) gives 2 and qualifies; a later socket with
// a gap of (1, 0) gives 1 and takes over.
DressItemSocket* DressSceneController::TestItemAgainstSockets(
    DressItem& item, const std::vector<Engine::Ref<DressItemSocket>>& sockets) {
    float speed2 = glm::dot(item.Velocity, item.Velocity);
    DressItemSocket* best = nullptr;
    // Infinity lets the first socket within reach win whatever its distance.
    float bestD2 = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<DressItemSocket>& ref : sockets) {
        DressItemSocket* socket = ref.Get();
        if (!socket || !SharesSocketKey(item.SocketKeys, socket->Key))
            continue;
        if (speed2 > socket->SqrSnapSpeed())
            continue;
        Engine::Vector2 gap = item.Position() - socket->Position();
        float d2 = glm::dot(gap, gap);
        if (d2 <= socket->SqrSnapDistance() && d2 <= bestD2) {
            best = socket;
            bestD2 = d2;
        }
    }
    return best;
}

void DressSceneController::ApplyItemToSocket(DressItem& item, DressItemSocket& socket) {
    // An item put back on the socket it already holds must not be pushed out by itself. A real
    // occupant leaves before the newcomer attaches: Hat::RemoveFromSocket shows the hair again,
    // which would undo the hiding by a new hat if it ran afterwards.
    if (DressItem* worn = socket.GetItem(); worn && worn != &item) {
        worn->RemoveFromSocket();
        if (DressItemStash* stash = worn->GetStash())
            stash->StashItem(*worn);
    }
    item.AttachToSocket(socket);
    if (DressBehaviourController* driver = BehaviourController())
        driver->OnApplyItem(item);
    // Comes after the occupant went back to its stash, so when nothing else waits there, that same
    // item can be the next one shown.
    ReplaceItem(item);
    if (Dress::PhotoController* photo = GetPhotoController())
        photo->RevealPhotoButton();
}

void DressSceneController::OnDiscardItem(DressItem& item) {
    if (DressBehaviourController* driver = BehaviourController())
        driver->OnDiscardItem(item);
    ReplaceItem(item);
}

// Only the item shown last makes room for another. Putting an older item on again leaves the one
// now on show alone, so the stash doesn't run ahead.
void DressSceneController::ReplaceItem(DressItem& item) {
    DressItemStash* stash = item.GetStash();
    if (stash && stash->LatestItem() == &item)
        stash->RevealItem();
}

void DressSceneController::DropItem(DressItem& item) {
    if (KavoUtils::DepthGroup* dropped = m_DroppedItems.Get())
        dropped->AddElement(item);
}

}  // namespace Pudlet::Dress
