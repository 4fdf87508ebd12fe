/*
 * Evaluates a curve from the live positions of its four nodes, so moving a node changes the next
 * result.
 */
#include "pudlet/puppet/path.h"

#include "foundation/math/math_util.h"
#include "platform/scene/node.h"

namespace Pudlet::Utils {

constexpr int LENGTH_SEGMENTS = 120;

ENGINE_REGISTER(Path, "Pudlet.Utils.Path");

void Path::Describe(Engine::Schema<Path>& schema) {
    schema.Field("StartPoint", &Path::StartPoint);
    schema.Field("StartControl", &Path::StartControl);
    schema.Field("EndPoint", &Path::EndPoint);
    schema.Field("EndControl", &Path::EndControl);
}

Engine::Vector2 Path::PathPoint(float t) const {
    // An unset node counts as the origin, so a partly wired path still evaluates.
    auto at = [](const Engine::Ref<Engine::Node>& node) { return node ? node->Position() : Engine::Vector3(0.0f); };
    return Engine::Vector2(
        KavoUtils::MathUtil::Bezier(at(StartPoint), at(StartControl), at(EndControl), at(EndPoint), t));
}

float Path::PathLength() const {
    float length = 0;
    Engine::Vector2 previous = PathPoint(0.0f);
    for (int i = 1; i <= LENGTH_SEGMENTS; ++i) {
        // The cast avoids integer division, which would give 0 until the last step; i = 60 gives t
        // = 0.5.
        Engine::Vector2 point = PathPoint(static_cast<float>(i) / LENGTH_SEGMENTS);
        length += glm::length(point - previous);
        previous = point;
    }
    return length;
}

}  // namespace Pudlet::Utils
