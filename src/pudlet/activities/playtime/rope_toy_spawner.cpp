/*
 * Runs a rope as a loop of routines: wait for room, hang a toy, watch for a long enough pull,
 * pluck, wait again. OnStart opens the loop after a random delay; AddToy then hands over to
 * RemoveToyAsync, and RemoveToy to AddToyAsync. Both stop the running routines before they start
 * the next, so two stages don't overlap. m_Toy is the state they share: set while a toy hangs,
 * empty between toys. Apart from the loop, the fixed step keeps the rope's top at Anchor.
 */
#include "pudlet/activities/playtime/rope_toy_spawner.h"

#include "platform/audio/audio_source.h"
#include "platform/device/random.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/camera_controller.h"
#include "pudlet/activities/playtime/play_sound_controller.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "pudlet/activities/playtime/rope_end.h"
#include "pudlet/activities/playtime/rope_start.h"
#include "pudlet/activities/playtime/toy.h"
#include "pudlet/activities/playtime/toy_container.h"
#include "pudlet/activities/playtime/toy_pool.h"

namespace Pudlet::Play {

ENGINE_REGISTER(RopeToySpawner, "Pudlet.Play.RopeToySpawner");

namespace {

constexpr const char* ADD_TOY_FIRST = "AddToyAsyncFirst";
constexpr const char* ADD_TOY = "AddToyAsync";
constexpr const char* REMOVE_TOY = "RemoveToyAsync";

}  // namespace

void RopeToySpawner::Describe(Engine::Schema<RopeToySpawner>&) {}

Engine::Renderer* RopeToySpawner::GetRenderer() {
    if (!m_Renderer) {
        Engine::Node& node = GetNode();
        // The search starts at the children, so a renderer on the spawner's own node is passed
        // over.
        for (size_t i = 0; i < node.ChildCount() && !m_Renderer; ++i)
            m_Renderer = node.Child(i).GetComponentInChildren<Engine::Renderer>(true);
    }
    return m_Renderer.Get();
}

RopeEnd* RopeToySpawner::GetRopeEnd() {
    return Engine::CachedInChildren(m_RopeEnd, GetNode(), true);
}

RopeStart* RopeToySpawner::GetRopeStart() {
    return Engine::CachedInChildren(m_RopeStart, GetNode(), true);
}

PlaytimeSceneController* RopeToySpawner::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

Engine::Camera* RopeToySpawner::GetCamera() {
    PlaytimeSceneController* scene = Scene();
    CameraController* controller = scene ? scene->GetCameraController() : nullptr;
    return controller ? controller->GetCamera() : nullptr;
}

Engine::Node* RopeToySpawner::CameraTransform() {
    Engine::Camera* camera = GetCamera();
    return camera ? &camera->GetNode() : nullptr;
}

float RopeToySpawner::RopeLength() {
    RopeStart* start = GetRopeStart();
    RopeEnd* end = GetRopeEnd();
    if (!start || !end)
        return 0;
    // Depth is left out: an end 0.9 across and 1.2 below the top gives 1.5, whatever the two z
    // values are.
    Engine::Vector3 span = end->Transform().Position() - start->Transform().Position();
    return glm::length(Engine::Vector2(span.x, span.y));
}

void RopeToySpawner::OnStart() {
    // Read once, before the camera zooms or moves further; OnFixedStep turns it back into a world
    // point.
    if (Engine::Camera* camera = GetCamera())
        Anchor = camera->WorldToViewportPoint(GetNode().Position());
    if (Engine::Renderer* renderer = GetRenderer())
        renderer->SetEnabled(false);
    StartRoutine(AddToyAsyncFirst(Engine::Random::Range(FIRST_DELAY_MIN, FIRST_DELAY_MAX)), ADD_TOY_FIRST);
}

void RopeToySpawner::OnFixedStep() {
    // The top keeps its place on the screen whatever the camera's zoom.
    Engine::Camera* camera = GetCamera();
    RopeStart* start = GetRopeStart();
    Engine::Rigidbody2D* body = start ? start->Body() : nullptr;
    if (!camera || !body)
        return;
    Engine::Vector3 top = camera->ViewportToWorldPoint(Anchor);
    body->MovePosition({top.x, top.y});
}

Engine::Routine RopeToySpawner::WaitForRoomAsync(float delay) {
    co_await Engine::Seconds(delay);
    PlaytimeSceneController* scene = Scene();
    // With a limit of 5, a count of 5 waits and a count of 4 goes on. Without a scene neither wait
    // applies.
    while (scene && scene->ToyCount() >= scene->ToyLimit())
        co_await Engine::NextFrame();
    ToyContainer* container = scene ? scene->GetToyContainer() : nullptr;
    while (container && container->AnyToyIsDragging())
        co_await Engine::NextFrame();
}

Engine::Routine RopeToySpawner::AddToyAsyncFirst(float delay) {
    co_await WaitForRoomAsync(delay);
    if (Engine::AudioSource* audio = Engine::CachedOnNode(m_Audio, GetNode()))
        audio->PlayDelayed(SOUND_DELAY);
    // The rope has been hidden since OnStart and shows itself with its first toy.
    if (Engine::Renderer* renderer = GetRenderer())
        renderer->SetEnabled(true);
    AddToy();
}

Engine::Routine RopeToySpawner::AddToyAsync(float delay) {
    co_await WaitForRoomAsync(delay);
    AddToy();
}

Engine::Routine RopeToySpawner::RemoveToyAsync() {
    while (true) {
        Toy* toy = GetToy();
        // Length alone isn't enough: a toy that stretches the rope by swinging stays on until it
        // is dragged.
        if (toy && toy->IsDragging() && RopeLength() >= PLUCK_LENGTH) {
            RemoveToy();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void RopeToySpawner::AddToy() {
    // If a toy already hangs, no second one is made and just the watch for the pluck starts
    // afresh.
    if (!m_Toy) {
        PlaytimeSceneController* scene = Scene();
        ToyPool* pool = scene ? scene->GetToyPool() : nullptr;
        Toy* toy = pool ? pool->CreateToy() : nullptr;
        RopeEnd* end = GetRopeEnd();
        if (!toy || !end) {
            // With nothing to hang, the rope stays empty for the rest of the scene.
            StopAllRoutines();
            return;
        }
        m_Toy = toy;
        toy->OnAddedToRopeSpawner(*this);
        end->PutDown();
    }
    // This may stop the very routine that called AddToy, which therefore does nothing after the
    // call. It must come before StartRoutine, or the new watch would be stopped too.
    StopAllRoutines();
    if (GetNode().ActiveInHierarchy())
        StartRoutine(RemoveToyAsync(), REMOVE_TOY);
}

void RopeToySpawner::RemoveToy() {
    if (Toy* toy = m_Toy.Get()) {
        if (PlaySoundController* sounds = PlaySoundController::Instance())
            sounds->Pluck();
        // The toy leaves the rope before the container takes it, because leaving sets its parent
        // to the spawner's parent and would undo the container's parenting.
        toy->OnRemovedFromRopeSpawner(*this);
        PlaytimeSceneController* scene = Scene();
        if (ToyContainer* container = scene ? scene->GetToyContainer() : nullptr)
            container->AddToy(toy);
        m_Toy.Reset();
        // The toy's joint is off by now, so the end goes up without it.
        if (RopeEnd* end = GetRopeEnd())
            end->PickUp();
    }
    StopAllRoutines();
    if (GetNode().ActiveInHierarchy())
        StartRoutine(AddToyAsync(REFILL_DELAY), ADD_TOY);
}

}  // namespace Pudlet::Play
