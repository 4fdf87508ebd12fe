/*
 * Converts between layer indices and the node names that carry them. The two directions undo each
 * other for indices 0 to 9999.
 */
#include "animation/mesh/abstract_mesh_animator_layer.h"

#include <regex>

#include "platform/core/format.h"
#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(AbstractMeshAnimatorLayer, "KavoMesh.AbstractMeshAnimatorLayer");

std::optional<std::string> AbstractMeshAnimatorLayer::IndexToName(int index) {
    if (index < 0)
        return std::nullopt;
    // Four is a minimum width: 7 becomes L0007, but 12345 becomes L12345, which NameToIndex
    // answers with -1.
    return Engine::Format("L{:04}", index);
}

int AbstractMeshAnimatorLayer::NameToIndex(std::string_view name) {
    // Built once for the type; layer names are checked on every rebuild.
    static const std::regex pattern("^L(\\d{4})$");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(name.begin(), name.end(), match, pattern))
        return -1;
    // The pattern lets through four digits at most, so the number always fits an int.
    return std::stoi(match[1].str());
}

}  // namespace KavoMesh
