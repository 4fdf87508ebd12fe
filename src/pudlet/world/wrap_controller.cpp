/*
 * Repeats the hub world around the camera by drawing each listed item whole world widths away from
 * its logical place. Items register themselves; a routine started from OnUpdate then walks the
 * list, spreading long lists over several frames. Before each item it checks whether the camera
 * has left the strip, and if so a hard wrap shifts the camera and places all items at once.
 */
#include "pudlet/world/wrap_controller.h"

#include <algorithm>

#include "platform/math/math.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/game.h"
#include "pudlet/world/world_scene_controller.h"
#include "pudlet/world/wrap.h"

namespace Pudlet::World {

ENGINE_REGISTER(WrapController, "Pudlet.World.WrapController");

constexpr size_t ITEMS_FOR_BATCHING = 10;  // from this many items on, a tenth of them are placed each frame

void WrapController::Describe(Engine::Schema<WrapController>& schema) {}

void WrapController::Add(Wrap* item) {
    if (!item || std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end())
        return;
    m_Items.emplace_back(item);
}

void WrapController::Remove(Wrap* item) {
    std::erase_if(m_Items, [item](const Engine::Ref<Wrap>& entry) { return entry.Unchecked() == item; });
}

CameraController* WrapController::GetCameraController() {
    // Looked up when first needed and again while the reference is empty, so a camera that appears
    // later is still found.
    if (!m_CameraController)
        if (auto* scene = GetNode().GetComponentInParent<WorldSceneController>(true))
            m_CameraController = scene->GetCameraController();
    return m_CameraController.Get();
}

void WrapController::WrapImmediate(Wrap& item) {
    CameraController* camera = GetCameraController();
    if (!camera)
        return;
    float cx = camera->GetNode().Position().x;
    Engine::Vector3 logical = item.Position();
    float width = item.UseZ() ? Game::WidthInMetersAtZ(logical.z) : Game::WidthInMeters;
    // Rounding picks the nearest copy. With width 20, camera at 19 and item at 2, 17 / 20 = 0.85
    // rounds to 1 lap, so the item is drawn at 22, 3 from the camera instead of 17.
    float laps = Engine::Math::Round((cx - logical.x) / width);
    item.SetDisplayPosition({logical.x + width * laps, logical.y, logical.z});
}

void WrapController::WrapAllImmediate() {
    // Walks a copy, so an item added or removed meanwhile cannot invalidate the loop; entries
    // whose item is gone are skipped.
    std::vector<Engine::Ref<Wrap>> items = m_Items;
    for (const auto& item : items)
        if (item)
            WrapImmediate(*item);
}

int WrapController::HardWrapStep(float position, float size) {
    // Both edges count as inside. For size 20, 20.5 gives -1, -0.5 gives 1, and 0 and 20 give 0.
    if (position > size)
        return -1;
    if (position < 0.0f)
        return 1;
    return 0;
}

void WrapController::OnUpdate() {
    // Also restarts the routine after OnDisable has stopped it; the new run begins at the first
    // item.
    if (!m_UpdateRoutine.IsRunning())
        m_UpdateRoutine = StartRoutine(UpdateAsync(), "UpdateAsync");
}

void WrapController::OnDisable() {
    StopRoutine(m_UpdateRoutine);
    m_UpdateRoutine = {};
}

Wrap* WrapController::ItemAt(size_t index) {
    return index < m_Items.size() ? m_Items[index].Get() : nullptr;
}

void WrapController::HardWrap(int dx, int dy) {
    CameraController* camera = GetCameraController();
    Engine::Vector3 cameraPosition = camera->GetNode().Position();
    Engine::Vector3 target = camera->CalculateWrappedPosition(dx, dy);
    std::vector<Engine::Ref<Wrap>> items = m_Items;
    // Items with UseZ repeat at a width of their own, so laps alone could not make up for the
    // camera's jump. They move with it instead: if the camera goes from 20.5 to 0.5, an item at 18
    // goes to -2 and stays 2.5 to its left.
    for (const auto& item : items)
        if (item && item->UseZ())
            item->SetPosition(item->Position() - cameraPosition + target);
    camera->Wrap(dx, dy);
    // Has to follow the camera's wrap, because WrapImmediate measures from where the camera stands
    // now.
    for (const auto& item : items)
        if (item)
            WrapImmediate(*item);
    OnHardWrap(dx, dy);
    for (Engine::ParticleSystem* system : GetNode().GetComponentsInChildren<Engine::ParticleSystem>())
        Game::WrapParticleSystem(system, dx, dy);
}

Engine::Routine WrapController::UpdateAsync() {
    size_t i = 0;
    while (true) {
        CameraController* camera = GetCameraController();
        if (!camera) {
            // Each path that places nothing must still wait a frame, or the loop would spin
            // without ever giving control back.
            co_await Engine::NextFrame();
            continue;
        }
        Engine::Vector3 position = camera->GetNode().Position();
        int dx = HardWrapStep(position.x, Game::WidthInMeters);
        int dy = HardWrapStep(position.y, Game::HeightInMeters);
        if (dx != 0 || dy != 0) {
            HardWrap(dx, dy);
            co_await Engine::NextFrame();
            i = 1;
            continue;
        }
        size_t count = m_Items.size();
        // The list may have shrunk since the last frame: an index past its end starts again at 0.
        if (i >= count)
            i = 0;
        Wrap* item = ItemAt(i);
        // Either the list is empty or this entry's item is gone; in the second case the walk goes
        // on with the next entry.
        if (!item) {
            co_await Engine::NextFrame();
            i = count == 0 ? 0 : i + 1;
            continue;
        }
        WrapImmediate(*item);
        // Below 10 items, one is placed per frame. With 25, 25 / 10 = 2, so the wait comes at
        // every even index and two items share a frame. The first test also keeps the divisor from
        // being 0.
        if (count < ITEMS_FOR_BATCHING || i % (count / ITEMS_FOR_BATCHING) == 0)
            co_await Engine::NextFrame();
        i += 1;
        if (i >= m_Items.size())
            i = 0;
    }
}

}  // namespace Pudlet::World
