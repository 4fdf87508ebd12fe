/*
 * Lets an object find its module's name and folder by looking up its runtime class in the
 * submodule map, and registers one marker class per module through a macro.
 */
#include "content/resources/submodule_info.h"

#include "content/resources/submodule_map.h"
#include "platform/scene/schema.h"

namespace KavoCore::Submodules {

ENGINE_REGISTER(SubmoduleInfo, "KavoCore.Submodules.SubmoduleInfo");

void SubmoduleInfo::Describe(Engine::Schema<SubmoduleInfo>&) {}

std::optional<std::string> SubmoduleInfo::SubmoduleName() const {
    // The lookup starts from the object itself, so a subclass gets its own module without
    // overriding anything; without type info the map is not asked.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Of(*this);
    return type ? SubmoduleMap::GetSubmoduleName(*type) : std::nullopt;
}

std::optional<std::string> SubmoduleInfo::SubmodulePath() const {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Of(*this);
    return type ? SubmoduleMap::GetSubmodulePath(*type) : std::nullopt;
}

}  // namespace KavoCore::Submodules

// The stringised namespace forms the registered name: KavoAudio gives "KavoAudio.SubmoduleInfo".
// The argument must be a namespace declared with the header's marker macro.
#define KAVO_REGISTER_SUBMODULE_MARKER(Namespace)                                    \
    void Namespace::SubmoduleInfo::Describe(Engine::Schema<SubmoduleInfo>& schema) { \
        schema.Base<::KavoCore::Submodules::SubmoduleInfo>();                        \
    }                                                                                \
    ENGINE_REGISTER(Namespace::SubmoduleInfo, #Namespace ".SubmoduleInfo")

KAVO_REGISTER_SUBMODULE_MARKER(KavoCore)
KAVO_REGISTER_SUBMODULE_MARKER(KavoUtils)
KAVO_REGISTER_SUBMODULE_MARKER(KavoAudio)
KAVO_REGISTER_SUBMODULE_MARKER(KavoBuild)
KAVO_REGISTER_SUBMODULE_MARKER(KavoLayout)
KAVO_REGISTER_SUBMODULE_MARKER(KavoPhoto)
KAVO_REGISTER_SUBMODULE_MARKER(KavoPlatform)
