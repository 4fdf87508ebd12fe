/*
 * Describes the records of a dedicated build and of a settings page to the schema, and turns the
 * screen to portrait and back. An attribute's Config finds a registered type by name, calls the
 * static operation named beside it and keeps the record it gets; iOSSettingsGroupGeneral offers
 * three such operations. The portrait helper saves the orientation and four autorotation flags on
 * the way in and puts them back on the way out. The project info decides whether that helper acts
 * and what the two marker attributes answer.
 */
#include "shell/content/unused_content_types.h"

#include <filesystem>

#include "foundation/layout/layout_component.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "shell/loading_spinner.h"
#include "shell/project/project_info.h"

namespace KavoApp::Content {

ENGINE_REGISTER(SkinnyAlias, "KavoApp.Content.SkinnyAlias");
ENGINE_REGISTER(SkinnyAliases, "KavoApp.Content.SkinnyAliases");
ENGINE_REGISTER(iOSSettingsGroupAttribute, "KavoApp.Content.iOSSettingsGroupAttribute");
ENGINE_REGISTER(iOSToggleSwitchAttribute, "KavoApp.Content.iOSToggleSwitchAttribute");
ENGINE_REGISTER(iOSMultiValueAttribute, "KavoApp.Content.iOSMultiValueAttribute");
ENGINE_REGISTER(iOSCompositeOnlyAttribute, "KavoApp.Content.iOSCompositeOnlyAttribute");
ENGINE_REGISTER(iOSStandaloneOnlyAttribute, "KavoApp.Content.iOSStandaloneOnlyAttribute");
ENGINE_REGISTER(iOSSettingsGroupGeneral, "KavoApp.Content.iOSSettingsGroupGeneral");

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

// The resource name is the file name in AssetPath without folders and extension, here
// "SkinnyAliases".
std::shared_ptr<SkinnyAliases> SkinnyAliases::Instance() {
    return Engine::Resources::Load<SkinnyAliases>(std::filesystem::path(AssetPath).stem().string());
}

// An empty list comes back as nullopt, so a caller that gets a value has at least one alias. The
// list is a copy.
std::optional<std::vector<SkinnyAlias>> SkinnyAliases::AllSkinnyAliases() const {
    if (m_AllSkinnyAliases.empty())
        return std::nullopt;
    return m_AllSkinnyAliases;
}

namespace {

// Without project info the answer is false, and the portrait transitions then do nothing.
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
    // The orientation and flags must be read before the calls below overwrite them. The queue has
    // no labels, so the order portrait, upside down, left, right is a contract with
    // TransitionOutOfPortraitApp.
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
    // Fewer than four flags means no way in was taken before, and front() on an empty queue is
    // undefined. After one way in and one way out the queue is empty, so a second way out changes
    // nothing.
    if (!IsComposite() || m_AutoRotation.size() < 4)
        return;
    // Takes the oldest flag first: with true, false, true, true saved, portrait gets true, upside
    // down false and both landscapes true. Each call must stay a statement of its own to keep that
    // order.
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

template <class Record>
const Record* iOSConfigAttribute<Record>::Config() {
    // The pointer leads into this attribute's own m_Config, so it must not outlive the attribute.
    if (m_Config)
        return &*m_Config;
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(Type);
    std::optional<std::any> made = type ? type->Call(ConfigMethodName, nullptr) : std::nullopt;
    // The pointer form of any_cast gives nullptr on another type instead of throwing. A toggle
    // attribute that names "Group" gets a group record, so it warns and returns nullptr. A failure
    // is not kept: the next call searches, and may warn, again.
    if (const Record* record = made ? std::any_cast<Record>(&*made) : nullptr)
        m_Config = *record;
    else
        Engine::Log::Warning("[iOSSettings] {}.{} gives no settings record.", Type, ConfigMethodName);
    return m_Config ? &*m_Config : nullptr;
}

// Attribute is the derived struct, so this one body registers the two inherited fields for each
// kind of attribute.
template <class Record>
template <class Attribute>
void iOSConfigAttribute<Record>::DescribeFields(Engine::Schema<Attribute>& schema) {
    schema.Field("Type", &Attribute::Type);
    schema.Field("ConfigMethodName", &Attribute::ConfigMethodName);
}

// Config is defined in this source file, so other sources can link only to the records
// instantiated here; a new record type needs its own line.
template class iOSConfigAttribute<iOSSettingsGroupConfig>;
template class iOSConfigAttribute<iOSToggleSwitchConfig>;
template class iOSConfigAttribute<iOSMultiValueConfig>;

void iOSSettingsGroupAttribute::Describe(Engine::Schema<iOSSettingsGroupAttribute>& schema) {
    DescribeFields(schema);
}

void iOSToggleSwitchAttribute::Describe(Engine::Schema<iOSToggleSwitchAttribute>& schema) {
    DescribeFields(schema);
}

void iOSMultiValueAttribute::Describe(Engine::Schema<iOSMultiValueAttribute>& schema) {
    DescribeFields(schema);
}

void iOSCompositeOnlyAttribute::Describe(Engine::Schema<iOSCompositeOnlyAttribute>&) {}

bool iOSCompositeOnlyAttribute::IsMeadowProject() const {
    return IsComposite();
}

void iOSStandaloneOnlyAttribute::Describe(Engine::Schema<iOSStandaloneOnlyAttribute>&) {}

// Missing project info gives false here as well, so neither marker attribute then says true.
bool iOSStandaloneOnlyAttribute::IsMeadowProject() const {
    auto info = Project::ProjectInfo::Instance();
    return info && info->IsStandaloneProject();
}

void iOSSettingsGroupGeneral::Describe(Engine::Schema<iOSSettingsGroupGeneral>& schema) {
    // These strings are what ConfigMethodName is matched against, so renaming one breaks the
    // attributes that name it.
    schema.StaticOperation("Group", &iOSSettingsGroupGeneral::Group);
    schema.StaticOperation("News", &iOSSettingsGroupGeneral::News);
    schema.StaticOperation("ForParents", &iOSSettingsGroupGeneral::ForParents);
}

// The values follow the field order of the record: priority, title key, then pairs of language and
// title. Reordering the struct's fields would misplace them.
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

// The leading true is DefaultValue: the switch starts on.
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
