/*
 * Keeps the list of free toys and answers questions about them as a group. AddToy and RemoveToy
 * change parent and list, then tell the toy and the scene. The group questions go through Toys(),
 * which first drops references to destroyed toys, so they needn't check for null.
 */
#include "pudlet/activities/playtime/toy_container.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/camera_controller.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "pudlet/activities/playtime/toy.h"

namespace Pudlet::Play {

ENGINE_REGISTER(ToyContainer, "Pudlet.Play.ToyContainer");

void ToyContainer::Describe(Engine::Schema<ToyContainer>&) {}

PlaytimeSceneController* ToyContainer::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

std::vector<Toy*> ToyContainer::Toys() {
    std::erase_if(m_Toys, [](const Engine::Ref<Toy>& toy) { return !toy; });
    std::vector<Toy*> toys;
    for (const auto& toy : m_Toys)
        toys.push_back(toy.Get());
    return toys;
}

Toy* ToyContainer::AddToy(Toy* toy) {
    if (!toy)
        return nullptr;
    // The toy is parented and listed before its own hook and the scene hear of it, so both find it
    // in place.
    toy->GetNode().SetParent(&GetNode());
    m_Toys.emplace_back(toy);
    toy->OnAddedToContainer(*this);
    if (PlaytimeSceneController* scene = Scene())
        scene->SetFaceBehaviour(PlaytimeEvent::OnToyRemovedFromSpawner);
    return toy;
}

Toy* ToyContainer::RemoveToy(Toy* toy) {
    if (!toy)
        return nullptr;
    toy->GetNode().SetParent(GetNode().Parent());
    // Drops every entry for this toy, so one added twice leaves no trace.
    std::erase_if(m_Toys, [toy](const Engine::Ref<Toy>& held) { return held.Get() == toy; });
    toy->OnRemovedFromContainer(*this);
    // The toy is marked for destruction by now but lives until the frame's end; the returned
    // pointer must not be kept beyond that.
    if (PlaytimeSceneController* scene = Scene())
        scene->OnToyRemovedFromContainer(*toy);
    return toy;
}

bool ToyContainer::AnyToyHasMoved() {
    return std::ranges::any_of(Toys(), [](const Toy* toy) { return toy->HasMoved; });
}

void ToyContainer::SetAnyToyHasMoved(bool moved) {
    for (Toy* toy : Toys())
        toy->HasMoved = moved;
}

bool ToyContainer::AnyToyIsMoving() {
    return std::ranges::any_of(Toys(), [](const Toy* toy) { return toy->IsMoving; });
}

bool ToyContainer::AnyToyIsDragging() {
    return std::ranges::any_of(Toys(), [](Toy* toy) { return toy->IsDragging(); });
}

Engine::Bounds ToyContainer::Bounds() {
    PlaytimeSceneController* scene = Scene();
    CameraController* controller = scene ? scene->GetCameraController() : nullptr;
    // The main camera stands in when there is no controller; a controller without a camera leaves
    // the box at its default centre.
    Engine::Camera* camera = controller ? controller->GetCamera() : Engine::Camera::Main();
    Engine::Bounds box;
    if (camera)
        box.Center = camera->ViewportToWorldPoint({0.5f, 0, 0});
    for (Toy* toy : Toys()) {
        // A dragged toy would pull the box along with the finger. Resting toys spanning x 1 to 3
        // and 5 to 6 give 1 to 6.
        if (toy->IsDragging())
            continue;
        // The first toy replaces the starting point, which is then no part of the box.
        if (box.Extents == Engine::Vector3(0.0f))
            box = toy->Bounds();
        else
            box.Encapsulate(toy->Bounds());
    }
    return box;
}

}  // namespace Pudlet::Play
