/*
 * Runs the party as a loop around one gift at a time. BringInGift spawns a gift and subscribes the
 * handlers below to its events; a discard, a feeding or an opening each starts BringInGiftAsync
 * for the next one. Unwrapping is a timed routine that drives the dance and the cloud and ends in
 * OpenGift. m_GiftYield holds the opened gift's routine, so that the next gift waits for it, and
 * the puppet master is told of each step so the baby can react.
 */
#include "pudlet/activities/birthday/birthday_scene_controller.h"

#include "foundation/audio/audio_set.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/cloud_controller.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/activities/birthday/gift_controller.h"
#include "pudlet/activities/birthday/open_gift_animator.h"
#include "pudlet/activities/birthday/puppet_master.h"
#include "pudlet/activities/birthday/table.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/hat.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(BirthdaySceneController, "Pudlet.Birthday.BirthdaySceneController");

constexpr const char* BRING_IN_ROUTINE = "BringInGiftAsync";
constexpr const char* UNWRAP_ROUTINE = "UnwrapGiftAsync";
constexpr const char* UNWRAP_SOUND_ROUTINE = "UnwrapSound";

void BirthdaySceneController::Describe(Engine::Schema<BirthdaySceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
}

BirthdaySceneController* BirthdaySceneController::Current() {
    // The cast also gives null when there is no current scene controller.
    return dynamic_cast<BirthdaySceneController*>(Activity::ActivitySceneController::Current());
}

// ---- Lookups

PuppetMaster* BirthdaySceneController::GetPuppetMaster() {
    return Engine::CachedInChildren(m_PuppetMaster, GetNode());
}

GiftController* BirthdaySceneController::GetGiftController() {
    return Engine::CachedInChildren(m_GiftController, GetNode());
}

CloudController* BirthdaySceneController::GetCloudController() {
    return Engine::CachedInChildren(m_CloudController, GetNode());
}

OpenGiftAnimator* BirthdaySceneController::GetOpenGiftAnimator() {
    return Engine::CachedInChildren(m_OpenGiftAnimator, GetNode());
}

Table* BirthdaySceneController::GetTable() {
    return Engine::CachedInChildren(m_Table, GetNode());
}

Dress::DressItemSocket* BirthdaySceneController::HatSocket() {
    return Engine::CachedInChildren(m_HatSocket, GetNode());
}

Dress::Hat* BirthdaySceneController::GetHat() {
    return Engine::CachedInChildren(m_Hat, GetNode());
}

KavoAudio::AudioSet* BirthdaySceneController::Sounds() {
    return Engine::CachedInChildren(m_Sounds, GetNode());
}

// ---- The party

void BirthdaySceneController::OnStart() {
    if (Dress::Hat* hat = GetHat())
        PutOnHat(*hat);
    StartRoutine(BringInGiftAsync(FirstGiftDelay), BRING_IN_ROUTINE);
}

void BirthdaySceneController::PutOnHat(Dress::Hat& hat) {
    Dress::DressItemSocket* socket = HatSocket();
    if (!socket)
        return;
    // The socket is emptied first, so the new hat does not join one already worn. Without a socket
    // the hat stays where it is.
    if (Dress::DressItem* worn = socket->GetItem())
        worn->RemoveFromSocket();
    hat.AttachToSocket(*socket);
}

Gift* BirthdaySceneController::BringInGift() {
    GiftController* supply = GetGiftController();
    Gift* gift = supply ? supply->SpawnGift() : nullptr;
    // Without a gift controller or a gift, nothing is wired and m_GiftYield keeps its old value.
    if (!gift)
        return nullptr;
    if (Table* table = GetTable())
        gift->TableCorner = table->Corner();
    gift->OnPickUp.Subscribe(this, &BirthdaySceneController::PickedUpGift);
    gift->OnLetGo.Subscribe(this, &BirthdaySceneController::DroppedGift);
    gift->OnDiscard.Subscribe(this, &BirthdaySceneController::DiscardedGift);
    gift->OnUnwrap.Subscribe(this, &BirthdaySceneController::UnwrapGift);
    gift->OnFeed.Subscribe(this, &BirthdaySceneController::FeedPuppet);
    // Forgets the previous gift's opening. If this gift is then eaten or thrown away, the next one
    // waits for its delay alone.
    m_GiftYield = {};
    // Told last, when the gift already has its table corner and its handlers.
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnNewGift(gift->GetNode());
    return gift;
}

Engine::Routine BirthdaySceneController::BringInGiftAsync(float delay) {
    // An opened gift plays itself out first: its opening routine ends once the toy or the balloons are gone.
    if (m_GiftYield) {
        co_await m_GiftYield;
        if (PuppetMaster* driver = GetPuppetMaster())
            driver->Idle();
    }
    co_await Engine::Seconds(delay);
    BringInGift();
}

void BirthdaySceneController::PickedUpGift(Gift& gift) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnGrabGift(gift);
}

void BirthdaySceneController::DroppedGift(Gift& gift) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // The gift itself decides whether this release counts as giving. Without a puppet, letting go
    // is a plain drop, and the puppet master hears of a drop only when the gift was not given.
    if (puppet && gift.CheckGiveBounds(*puppet))
        gift.Give(*puppet);
    else if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnDroppedGift(gift);
}

void BirthdaySceneController::DiscardedGift(Gift& gift) {
    // A gift out of view reports each frame until it is gone at the frame's end: only the first report counts.
    if (gift.GetNode().IsMarkedForDestroy())
        return;
    // Comes before Destroy, while the node is not yet marked. That mark is what turns away the
    // reports that follow; without it each would schedule another gift.
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnDiscardGift(gift.GetNode());
    Engine::Node::Destroy(gift.GetNode());
    StartRoutine(BringInGiftAsync(AfterGoneDelay), BRING_IN_ROUTINE);
}

void BirthdaySceneController::UnwrapGift(Gift& gift) {
    StartRoutine(UnwrapGiftAsync(Engine::Ref<Gift>(&gift)), UNWRAP_ROUTINE);
    StartRoutine(UnwrapSound(), UNWRAP_SOUND_ROUTINE);
}

// Takes a Ref and not a Gift&, because the routine lives on for seconds and the gift may be gone
// by the time it is used again.
Engine::Routine BirthdaySceneController::UnwrapGiftAsync(Engine::Ref<Gift> gift) {
    // Rolled once and used for both the baby and the dance, so the two agree. The values 0 to 3 of
    // 0 to 9 mean looking up.
    bool lookUp = Engine::Random::Range(0, 10) < LookUpChance;
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnUnwrapGift(lookUp);
    if (OpenGiftAnimator* dance = GetOpenGiftAnimator())
        dance->SetMove(lookUp ? LOOK_UP_MOVE : MOVE);
    // Runs on the cloud controller beside the dance. The cloud is full after 0.5 s of delay and
    // 0.7 s of growth, well before the 3.5 s are over.
    if (CloudController* cloud = GetCloudController())
        cloud->StartRoutine(cloud->ShowAsync(), CloudController::SHOW_ROUTINE);

    float total = 0;
    float pose = 0;
    for (;;) {
        float step = Engine::Time::DeltaTime();
        total += step;
        pose += step;
        if (pose > PoseInterval) {
            // Keeps the remainder instead of starting from zero, so uneven frames do not slow the
            // beat. With frames of 0.1 s the third reaches 0.3, takes a pose and carries 0.05
            // over. A long frame still gives one pose only.
            pose -= PoseInterval;
            if (OpenGiftAnimator* dance = GetOpenGiftAnimator())
                dance->Step();
        }
        co_await Engine::NextFrame();
        if (total > UnwrapTime)
            break;
    }
    if (OpenGiftAnimator* dance = GetOpenGiftAnimator())
        dance->Reset();
    // Empty when the gift was destroyed during the dance; then nothing opens and no next gift is
    // scheduled from here.
    if (gift)
        OpenGift(*gift);
}

Engine::Routine BirthdaySceneController::UnwrapSound() {
    // The cloud starts to grow at 0.5 s, so the sound comes just after it appears.
    co_await Engine::Seconds(UnwrapSoundDelay);
    if (KavoAudio::AudioSet* sounds = Sounds())
        sounds->Play("Unwrap");
}

void BirthdaySceneController::OpenGift(Gift& gift) {
    if (CloudController* cloud = GetCloudController())
        cloud->StartRoutine(cloud->HideAsync(), CloudController::HIDE_ROUTINE);
    // Has to be stored before BringInGiftAsync starts below, since that routine checks it to know
    // whether there is an opening to wait for.
    m_GiftYield = gift.Open();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnGiftOpened(gift);
    StartRoutine(BringInGiftAsync(AfterOpenDelay), BRING_IN_ROUTINE);
}

void BirthdaySceneController::FeedPuppet(Gift& gift) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->Eat(gift);
    // No opening is pending here, as BringInGift cleared m_GiftYield, so the next gift comes after
    // the plain 2 s.
    StartRoutine(BringInGiftAsync(AfterGoneDelay), BRING_IN_ROUTINE);
}

void BirthdaySceneController::OnPokePuppet(BabyPuppet::Puppet&) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnPoke();
}

}  // namespace Pudlet::Birthday
