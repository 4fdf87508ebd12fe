#include "shell/content/unused_content_types.h"

#include <filesystem>

#include "foundation/layout/layout_component.h"
#include "platform/assets/resources.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "shell/loading_spinner.h"
#include "shell/project/project_info.h"

namespace KavoApp::Content {

ENGINE_REGISTER(SkinnyAlias, "KavoApp.Content.SkinnyAlias");
ENGINE_REGISTER(SkinnyAliases, "KavoApp.Content.SkinnyAliases");

void SkinnyAlias::Describe(Engine::Schema<SkinnyAlias>& schema) {
    schema.Field("ContentName", &SkinnyAlias::ContentName);
    schema.Field("ContentPath", &SkinnyAlias::ContentPath);
    schema.Field("LinkPath", &SkinnyAlias::LinkPath);
}

void SkinnyAliases::Describe(Engine::Schema<SkinnyAliases>& schema) {
    schema.Field("m_SearchFilter", &SkinnyAliases::m_SearchFilter);
    schema.Field("m_ModuleLinkPath", &SkinnyAliases::m_ModuleLinkPath);
    schema.Field("m_AllSkinnyAliases", &SkinnyAliases::m_AllSkinnyAliases);
}

std::shared_ptr<SkinnyAliases> SkinnyAliases::Instance() {
    return Engine::Resources::Load<SkinnyAliases>(std::filesystem::path(AssetPath).stem().string());
}

std::optional<std::vector<SkinnyAlias>> SkinnyAliases::AllSkinnyAliases() const {
    if (m_AllSkinnyAliases.empty())
        return std::nullopt;
    return m_AllSkinnyAliases;
}

namespace {

bool IsComposite() {
    auto info = Project::ProjectInfo::Instance();
    return info && info->IsCompositeProject();
}

}  // namespace

void PortraitAppHelper::ReapplySpinnerLayout() {
    if (auto* spinner = Engine::World::Get().FindComponent<LoadingSpinner>(true))
        for (auto* layout : spinner->GetNode().GetComponentsInChildren<KavoLayout::LayoutComponent>(true))
            layout->Apply();
}

void PortraitAppHelper::TransitionIntoPortraitApp() {
    if (!IsComposite())
        return;
    m_Orientation = Engine::Device::Orientation();
    m_AutoRotation.push(Engine::Device::AutorotateToPortrait());
    m_AutoRotation.push(Engine::Device::AutorotateToPortraitUpsideDown());
    m_AutoRotation.push(Engine::Device::AutorotateToLandscapeLeft());
    m_AutoRotation.push(Engine::Device::AutorotateToLandscapeRight());
    Engine::Device::SetAutorotateToPortrait(false);
    Engine::Device::SetAutorotateToPortraitUpsideDown(false);
    Engine::Device::SetAutorotateToLandscapeLeft(false);
    Engine::Device::SetAutorotateToLandscapeRight(false);
    Engine::Device::SetOrientation(Engine::ScreenOrientation::Portrait);
    ReapplySpinnerLayout();
}

void PortraitAppHelper::TransitionOutOfPortraitApp() {
    if (!IsComposite() || m_AutoRotation.size() < 4)
        return;
    auto take = [this]() {
        bool value = m_AutoRotation.front();
        m_AutoRotation.pop();
        return value;
    };
    Engine::Device::SetAutorotateToPortrait(take());
    Engine::Device::SetAutorotateToPortraitUpsideDown(take());
    Engine::Device::SetAutorotateToLandscapeLeft(take());
    Engine::Device::SetAutorotateToLandscapeRight(take());
    Engine::Device::SetOrientation(m_Orientation);
    ReapplySpinnerLayout();
}

iOSSettingsGroupConfig iOSSettingsGroupGeneral::Group() {
    return {999,
            "General.Title",
            {{"en", "General"},
             {"de", "Allgemein"},
             {"fr", "Général"},
             {"ja", "一般"},
             {"ru", "Общие"},
             {"zh-Hans", "通用"},
             {"zh-Hant", "一般"},
             {"es", "General"},
             {"pt-BR", "Geral"}}};
}

iOSToggleSwitchConfig iOSSettingsGroupGeneral::News() {
    return {true,
            "General.News",
            {{"en", "News"},
             {"de", "Neuigkeiten"},
             {"fr", "Actualités"},
             {"ja", "お知らせ"},
             {"ru", "Новости"},
             {"zh-Hans", "新闻"},
             {"zh-Hant", "新聞"},
             {"es", "Novedades"},
             {"pt-BR", "Novidades"}}};
}

iOSToggleSwitchConfig iOSSettingsGroupGeneral::ForParents() {
    return {true,
            "General.ForParents",
            {{"en", "For Parents"},
             {"de", "Für Eltern"},
             {"fr", "Pour les parents"},
             {"ja", "保護者の方へ"},
             {"ru", "Для родителей"},
             {"zh-Hans", "家长专区"},
             {"zh-Hant", "家長專區"},
             {"es", "Para padres"},
             {"pt-BR", "Para os pais"}}};
}

}  // namespace KavoApp::Content
