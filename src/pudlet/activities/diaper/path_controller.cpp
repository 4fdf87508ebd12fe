/*
 * Keeps one curve out of Paths as the current one and answers points on it. The first request
 * draws at random and the choice then stays, so successive PathPoint calls lie on the same curve
 * until a SetActivePath call changes it.
 */
#include "pudlet/activities/diaper/path_controller.h"

#include "platform/core/log.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/path.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(PathController, "Pudlet.Diaper.PathController");

void PathController::Describe(Engine::Schema<PathController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Paths", &PathController::Paths);
}

Utils::Path* PathController::GetRandomPath() const {
    if (Paths.empty())
        return nullptr;
    return Paths[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(Paths.size())))].Get();
}

Utils::Path* PathController::ActivePath() {
    // A draw that hits an empty reference leaves nothing current, and the next call draws again.
    if (!m_ActivePath)
        m_ActivePath = GetRandomPath();
    return m_ActivePath.Get();
}

void PathController::SetActivePath(const std::string& name) {
    for (const Engine::Ref<Utils::Path>& path : Paths) {
        if (path && path->GetNode().Name() == name) {
            m_ActivePath = path;
            return;
        }
    }
    Engine::Log::Write(Engine::LogType::Log, this, "{0}", {"Could not find path {" + name + "} in PathController."});
}

Utils::Path* PathController::GetActivePath(const std::string& name) {
    SetActivePath(name);
    // An unknown name still yields the path that was current, or a random one when there was none.
    return ActivePath();
}

Engine::Vector2 PathController::PathPoint(float t) {
    Utils::Path* path = ActivePath();
    return path ? path->PathPoint(t) : Engine::Vector2(0.0f);
}

}  // namespace Pudlet::Diaper
