/*
 * Describes a content's asset fields to the schema and builds its text form for messages. The five
 * settings classes are only forward-declared in the header, so their definitions are included
 * here.
 */
#include "shell/content/content_info.h"

#include "platform/scene/schema.h"
#include "shell/content/engine_settings.h"

namespace KavoApp::Content {

ENGINE_REGISTER(ContentInfo, "KavoApp.Content.ContentInfo");

void ContentInfo::Describe(Engine::Schema<ContentInfo>& schema) {
    // Brings in the fields of the base class, which the lines below do not list.
    schema.Base<KavoCore::Submodules::SubmoduleInfo>();
    schema.Field("m_ResourceAssetBundleName", &ContentInfo::m_ResourceAssetBundleName);
    schema.Field("m_SceneAssetBundleName", &ContentInfo::m_SceneAssetBundleName);
    schema.Field("m_MainScene", &ContentInfo::m_MainScene);
    schema.Field("m_DynamicsManager", &ContentInfo::m_DynamicsManager);
    schema.Field("m_GraphicsSettings", &ContentInfo::m_GraphicsSettings);
    schema.Field("m_Physics2DSettings", &ContentInfo::m_Physics2DSettings);
    schema.Field("m_TagManager", &ContentInfo::m_TagManager);
    schema.Field("m_TimeManager", &ContentInfo::m_TimeManager);
}

std::string ContentInfo::ToString() const {
    // The type may be unknown to the registry; the plain class name then stands in. The result
    // reads like "Name (Type)".
    const Engine::TypeInfo* type = Engine::TypeRegistry::Of(*this);
    return Name() + " (" + (type ? type->Name : std::string("ContentInfo")) + ")";
}

}  // namespace KavoApp::Content
