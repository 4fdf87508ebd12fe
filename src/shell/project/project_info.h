#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "content/resources/scene_reference.h"
#include "platform/assets/asset.h"

namespace Engine {
class Template;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoApp::Content {
class ContentInfo;
}

namespace KavoApp::Project {

/// The project's one description, the built-in resource "ProjectInfo": its contents, its main scene and the
/// loading and error scenes with their transitions and spinners.
class ProjectInfo final : public Engine::Asset {
public:
    using ContentInfoList = std::vector<std::shared_ptr<Content::ContentInfo>>;
    using TemplatePointer = std::shared_ptr<Engine::Template>;
    static constexpr const char* RESOURCE_NAME = "ProjectInfo";

    static void Describe(Engine::Schema<ProjectInfo>& schema);
    /// Loaded from the built-in resources at every call; none when missing.
    static std::shared_ptr<ProjectInfo> Instance();

    const ContentInfoList& ContentInfo() const { return m_ContentInfo; }
    const KavoCore::Scenes::SceneReference& MainScene() const { return m_MainScene; }
    const KavoCore::Scenes::SceneReference& NavigateToContentScene() const { return m_NavigateToContentScene; }
    const TemplatePointer& NavigateToContentTransition() const { return m_NavigateToContentTransition; }
    const TemplatePointer& NavigateToContentLoadingSpinner() const { return m_NavigateToContentLoadingSpinner; }
    const KavoCore::Scenes::SceneReference& NavigateToProjectScene() const { return m_NavigateToProjectScene; }
    const TemplatePointer& NavigateToProjectTransition() const { return m_NavigateToProjectTransition; }
    const TemplatePointer& NavigateToProjectLoadingSpinner() const { return m_NavigateToProjectLoadingSpinner; }
    const KavoCore::Scenes::SceneReference& NavigateToErrorScene() const { return m_NavigateToErrorScene; }
    const TemplatePointer& NavigateToErrorTransition() const { return m_NavigateToErrorTransition; }
    const std::vector<std::string>& AllProjectAssetBundleNames() const { return m_ProjectAssetBundleNames; }

    bool IsCompositeProject() const { return m_ContentInfo.size() > 1; }
    bool IsStandaloneProject() const { return !IsCompositeProject(); }
    /// Whether no content's bundle is fetched from elsewhere; worked out once.
    bool IsOnlyUsingLocalResources();
    /// The first content whose own class is exactly the given one; -1 when none is.
    int IndexOf(std::type_index type) const;
    std::shared_ptr<Content::ContentInfo> GetContentInfo(std::type_index type) const;
    template <class T>
    std::shared_ptr<T> GetContentInfo() const {
        return std::static_pointer_cast<T>(GetContentInfo(typeid(T)));
    }
    void Reset() { m_ContentInfo.clear(); }

    ContentInfoList m_ContentInfo;
    KavoCore::Scenes::SceneReference m_MainScene;
    KavoCore::Scenes::SceneReference m_NavigateToContentScene;
    TemplatePointer m_NavigateToContentTransition;
    TemplatePointer m_NavigateToContentLoadingSpinner;
    KavoCore::Scenes::SceneReference m_NavigateToProjectScene;
    TemplatePointer m_NavigateToProjectTransition;
    TemplatePointer m_NavigateToProjectLoadingSpinner;
    KavoCore::Scenes::SceneReference m_NavigateToErrorScene;
    TemplatePointer m_NavigateToErrorTransition;
    std::vector<std::string> m_ProjectAssetBundleNames;
    int32_t m_IsOnlyUsingLocalResources = -1;  // -1 not worked out, 0 no, 1 yes
};

}  // namespace KavoApp::Project
