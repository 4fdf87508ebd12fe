/*
 * Registers the submodule info and the two platform option components with the scene system under
 * fixed names; of the two, only iOSOptions describes a field, AppStoreId, while KindleOptions
 * describes none.
 */
#include "business/core/module_info.h"

#include "platform/scene/schema.h"

void KavoBiz::SubmoduleInfo::Describe(Engine::Schema<SubmoduleInfo>& schema) {
    schema.Base<KavoCore::Submodules::SubmoduleInfo>();
}
ENGINE_REGISTER(KavoBiz::SubmoduleInfo, "KavoBiz.SubmoduleInfo");

namespace KavoBiz {

ENGINE_REGISTER(KindleOptions, "KavoBiz.KindleOptions");
ENGINE_REGISTER(iOSOptions, "KavoBiz.iOSOptions");

void KindleOptions::Describe(Engine::Schema<KindleOptions>&) {}

void iOSOptions::Describe(Engine::Schema<iOSOptions>& schema) {
    schema.Field("AppStoreId", &iOSOptions::AppStoreId);
}

}  // namespace KavoBiz
