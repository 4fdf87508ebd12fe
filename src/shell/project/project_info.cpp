/*
 * Describes the project resource to the schema and answers questions about its content list:
 * whether a content needs a remote bundle, and which entry has a given class. Describe ties the
 * field names to the members, Instance asks the resource loader for the object, and the queries
 * then walk the list. Both scans step over empty entries, so an index can be higher than the
 * number of filled entries before it.
 */
#include "shell/project/project_info.h"

#include <typeinfo>

#include "content/bundles/asset_bundle_map.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/schema.h"
#include "shell/content/content_info.h"

namespace KavoApp::Project {

ENGINE_REGISTER(ProjectInfo, "KavoApp.Project.ProjectInfo");

void ProjectInfo::Describe(Engine::Schema<ProjectInfo>& schema) {
    schema.Field("m_ContentInfo", &ProjectInfo::m_ContentInfo);
    schema.Field("m_MainScene", &ProjectInfo::m_MainScene);
    schema.Field("m_NavigateToContentScene", &ProjectInfo::m_NavigateToContentScene);
    schema.Field("m_NavigateToContentTransition", &ProjectInfo::m_NavigateToContentTransition);
    schema.Field("m_NavigateToContentLoadingSpinner", &ProjectInfo::m_NavigateToContentLoadingSpinner);
    schema.Field("m_NavigateToProjectScene", &ProjectInfo::m_NavigateToProjectScene);
    schema.Field("m_NavigateToProjectTransition", &ProjectInfo::m_NavigateToProjectTransition);
    schema.Field("m_NavigateToProjectLoadingSpinner", &ProjectInfo::m_NavigateToProjectLoadingSpinner);
    schema.Field("m_NavigateToErrorScene", &ProjectInfo::m_NavigateToErrorScene);
    schema.Field("m_NavigateToErrorTransition", &ProjectInfo::m_NavigateToErrorTransition);
    schema.Field("m_ProjectAssetBundleNames", &ProjectInfo::m_ProjectAssetBundleNames);
    schema.Field("m_IsOnlyUsingLocalResources", &ProjectInfo::m_IsOnlyUsingLocalResources);
}

std::shared_ptr<ProjectInfo> ProjectInfo::Instance() {
    return Engine::Resources::Load<ProjectInfo>(RESOURCE_NAME);
}

bool ProjectInfo::IsOnlyUsingLocalResources() {
    if (m_IsOnlyUsingLocalResources != -1)
        return m_IsOnlyUsingLocalResources == 1;
    // The answer is set to 1 before the scan, so a list without contents counts as local. The
    // first remote bundle turns it to 0 and ends the scan; later calls return from the test above
    // without looking at the list again.
    m_IsOnlyUsingLocalResources = 1;
    auto& map = KavoCore::AssetBundles::AssetBundleMap::Instance();
    for (const auto& content : m_ContentInfo) {
        if (!content)
            continue;
        for (const std::string* name : {&content->ResourceAssetBundleName(), &content->SceneAssetBundleName()}) {
            if (KavoCore::AssetBundles::IsRemote(map.GetAdaptorType(*name))) {
                m_IsOnlyUsingLocalResources = 0;
                return false;
            }
        }
    }
    return true;
}

int ProjectInfo::IndexOf(std::type_index type) const {
    // typeid on the dereferenced pointer gives the object's own class, so an entry derived from
    // the asked type does not match. The templated GetContentInfo leans on this exact match for
    // its static cast.
    for (size_t i = 0; i < m_ContentInfo.size(); ++i)
        if (m_ContentInfo[i] && std::type_index(typeid(*m_ContentInfo[i])) == type)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Content::ContentInfo> ProjectInfo::GetContentInfo(std::type_index type) const {
    int index = IndexOf(type);
    return index < 0 ? nullptr : m_ContentInfo[index];
}

}  // namespace KavoApp::Project
