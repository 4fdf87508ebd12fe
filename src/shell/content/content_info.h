#pragma once

#include <memory>
#include <string>

#include "content/resources/scene_reference.h"
#include "content/resources/submodule_info.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp::Content {

class DynamicsManager;
class GraphicsSettings;
class Physics2DSettings;
class TagManager;
class TimeManager;

/// What the project navigator needs to open one content: its two bundles, its main scene, the engine settings it
/// runs with, and hooks around its activation. Each content has a class of its own, by which the submodule map
/// finds its folder.
class ContentInfo : public KavoCore::Submodules::SubmoduleInfo {
public:
    static void Describe(Engine::Schema<ContentInfo>& schema);

    const std::string& ResourceAssetBundleName() const { return m_ResourceAssetBundleName; }
    const std::string& SceneAssetBundleName() const { return m_SceneAssetBundleName; }
    virtual const KavoCore::Scenes::SceneReference& MainScene() const { return m_MainScene; }
    const std::shared_ptr<DynamicsManager>& GetDynamicsManager() const { return m_DynamicsManager; }
    const std::shared_ptr<GraphicsSettings>& GetGraphicsSettings() const { return m_GraphicsSettings; }
    const std::shared_ptr<Physics2DSettings>& GetPhysics2DSettings() const { return m_Physics2DSettings; }
    const std::shared_ptr<TagManager>& GetTagManager() const { return m_TagManager; }
    const std::shared_ptr<TimeManager>& GetTimeManager() const { return m_TimeManager; }

    virtual void OnProjectNavigatorWillActivateContent() {}
    virtual void OnProjectNavigatorDidActivateContent() {}
    virtual void OnProjectNavigatorWillDeactivateContent() {}
    virtual void OnProjectNavigatorDidDeactivateContent() {}

    /// The text form used in the navigator's refusals: the class and the asset's name.
    std::string ToString() const;

    std::string m_ResourceAssetBundleName;
    std::string m_SceneAssetBundleName;
    KavoCore::Scenes::SceneReference m_MainScene;
    std::shared_ptr<DynamicsManager> m_DynamicsManager;
    std::shared_ptr<GraphicsSettings> m_GraphicsSettings;
    std::shared_ptr<Physics2DSettings> m_Physics2DSettings;
    std::shared_ptr<TagManager> m_TagManager;
    std::shared_ptr<TimeManager> m_TimeManager;

protected:
    ContentInfo() = default;
};

}  // namespace KavoApp::Content
