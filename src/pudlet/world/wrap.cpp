/*
 * Holds a logical and a drawn position for one object and writes only the drawn one to the node.
 * While enabled, the item is listed with the scene's wrap controller, which sets the drawn
 * position; moving the logical one carries the drawn one along.
 */
#include "pudlet/world/wrap.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/world/world_scene_controller.h"
#include "pudlet/world/wrap_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(Wrap, "Pudlet.World.Wrap");

void Wrap::Describe(Engine::Schema<Wrap>& schema) {
    schema.Field("m_UseZ", &Wrap::m_UseZ);
}

void Wrap::OnWake() {
    RefreshPosition();
}

void Wrap::SetPosition(const Engine::Vector3& position) {
    if (position == m_Position)
        return;
    // Uses the old m_Position, so it must run before the next line. With logical x 2 drawn at 22,
    // a move to 5 draws at 5 + 22 - 2 = 25, still 20 away.
    m_DisplayPosition = position + m_DisplayPosition - m_Position;
    m_Position = position;
    GetNode().SetPosition(m_DisplayPosition);
}

void Wrap::SetDisplayPosition(const Engine::Vector3& position) {
    if (position == m_DisplayPosition)
        return;
    m_DisplayPosition = position;
    GetNode().SetPosition(m_DisplayPosition);
}

void Wrap::RefreshPosition() {
    m_Position = GetNode().Position();
    m_DisplayPosition = m_Position;
}

WorldSceneController* Wrap::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

WrapController* Wrap::FindWrapController() {
    WorldSceneController* scene = Scene();
    return scene ? scene->GetWrapController() : nullptr;
}

void Wrap::OnEnable() {
    // With no scene controller among the parents, or none for wrapping, the item is simply not
    // listed.
    if (WrapController* controller = FindWrapController())
        controller->Add(this);
}

void Wrap::OnDisable() {
    if (WrapController* controller = FindWrapController())
        controller->Remove(this);
}

}  // namespace Pudlet::World
