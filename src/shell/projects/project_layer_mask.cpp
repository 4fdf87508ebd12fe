/*
 * Loads a project's description by resource name and class and hands out its layer table.
 */
#include "shell/projects/project_layer_mask.h"

#include "platform/assets/resources.h"
#include "shell/content/engine_settings.h"

namespace KavoApp::Projects {

Content::LayerMask::Map LoadLayerTable(const char* resourceName, std::type_index type) {
    auto loaded = Engine::Resources::Load(resourceName, type);
    auto* description = dynamic_cast<Content::ContentInfo*>(loaded.get());
    // A failed load also casts to null, so this one test covers it.
    if (!description || !description->GetTagManager())
        return {};
    return description->GetTagManager()->Layers();
}

}  // namespace KavoApp::Projects
