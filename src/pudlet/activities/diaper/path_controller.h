#pragma once

#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/puppet/path.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::Diaper {

/// The curves Plivet's arm can lie along, one of them current.
class PathController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PathController>& schema);

    std::vector<Engine::Ref<Utils::Path>> Paths;

    Utils::Path* GetRandomPath() const;
    /// The current path, one drawn at random first when none is current.
    Utils::Path* ActivePath();
    void SetActivePath(Utils::Path* path) { m_ActivePath = path; }
    /// The first path whose object bears the name becomes current; otherwise a message and no change.
    void SetActivePath(const std::string& name);
    Utils::Path* GetActivePath(const std::string& name);
    /// The point at t (0..1) of the current path.
    Engine::Vector2 PathPoint(float t);

private:
    Engine::Ref<Utils::Path> m_ActivePath;
};

}  // namespace Pudlet::Diaper
