#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "shell/content/layer_mask.h"
#include "shell/projects/project_content_info.h"

namespace KavoApp::Projects {

/// The layers of the named description of that class, or none when it or its tag manager is missing.
Content::LayerMask::Map LoadLayerTable(const char* resourceName, std::type_index type);

/// The layer operations of one project, over the layer table of its own description, loaded afresh on every
/// call from the built-in resource "<Project>/ContentInfo".
template <class Description, const char* ResourceName>
class ProjectLayerMask {
public:
    static int GetMask(const std::vector<std::string>& names) { return Content::LayerMask::GetMask(Map(), names); }
    static std::string LayerToName(int layer) { return Content::LayerMask::LayerToName(Map(), layer); }
    static int NameToLayer(const std::string& name) { return Content::LayerMask::NameToLayer(Map(), name); }
    /// The layer table itself, loaded afresh.
    static Content::LayerMask::Map Map() { return LoadLayerTable(ResourceName, typeid(Description)); }
};

}  // namespace KavoApp::Projects

/// Declares <Namespace>::LayerMask over the project's own layer table.
#define KAVO_PROJECT_LAYER_MASK(Namespace)                                                                      \
    namespace Namespace {                                                                                       \
    inline constexpr char LAYER_TABLE_RESOURCE[] = #Namespace "/ContentInfo";                                   \
    class LayerMask final : public ::KavoApp::Projects::ProjectLayerMask<ContentInfo, LAYER_TABLE_RESOURCE> {}; \
    }

KAVO_PROJECT_LAYER_MASK(Dobrin)
KAVO_PROJECT_LAYER_MASK(glimmow)
KAVO_PROJECT_LAYER_MASK(Henwick)
KAVO_PROJECT_LAYER_MASK(Mopsley)
KAVO_PROJECT_LAYER_MASK(Pudlet)
KAVO_PROJECT_LAYER_MASK(Quazel)
KAVO_PROJECT_LAYER_MASK(Quellip)
KAVO_PROJECT_LAYER_MASK(Vorbel)
KAVO_PROJECT_LAYER_MASK(Zindle)
