/*
 * Registers three types with the engine under their names and describes their stored data: the
 * submodule info has its base's, the dedicated build its content list and the apps helper none.
 */
#include "shell/module_info.h"

#include "platform/scene/schema.h"
#include "shell/content/content_info.h"

void KavoApp::SubmoduleInfo::Describe(Engine::Schema<SubmoduleInfo>& schema) {
    schema.Base<::KavoCore::Submodules::SubmoduleInfo>();
}
ENGINE_REGISTER(KavoApp::SubmoduleInfo, "KavoApp.SubmoduleInfo");

namespace KavoApp {

ENGINE_REGISTER(DedicatedBuild, "KavoApp.DedicatedBuild");
ENGINE_REGISTER(InstalledAppsHelper, "KavoApp.InstalledAppsHelper");

void DedicatedBuild::Describe(Engine::Schema<DedicatedBuild>& schema) {
    schema.Field("m_ContentInfo", &DedicatedBuild::m_ContentInfo);
}

void InstalledAppsHelper::Describe(Engine::Schema<InstalledAppsHelper>&) {}

}  // namespace KavoApp
