#pragma once

#include <optional>
#include <string>

#include "platform/assets/asset.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Submodules {

/// Base of every module's marker asset and of the content descriptions: each learns its module's name and folder
/// from the submodule map, by its own concrete class.
class SubmoduleInfo : public Engine::Asset {
public:
    static void Describe(Engine::Schema<SubmoduleInfo>& schema);

    std::optional<std::string> SubmoduleName() const;
    std::optional<std::string> SubmodulePath() const;

protected:
    SubmoduleInfo() = default;
};

}  // namespace KavoCore::Submodules

// The marker classes of the content core's modules.
#define KAVO_SUBMODULE_MARKER(Namespace)                                       \
    namespace Namespace {                                                      \
    class SubmoduleInfo final : public ::KavoCore::Submodules::SubmoduleInfo { \
    public:                                                                    \
        static void Describe(Engine::Schema<SubmoduleInfo>& schema);           \
    };                                                                         \
    }

KAVO_SUBMODULE_MARKER(KavoCore)
KAVO_SUBMODULE_MARKER(KavoUtils)
KAVO_SUBMODULE_MARKER(KavoAudio)
KAVO_SUBMODULE_MARKER(KavoBuild)
KAVO_SUBMODULE_MARKER(KavoLayout)
KAVO_SUBMODULE_MARKER(KavoPhoto)
KAVO_SUBMODULE_MARKER(KavoPlatform)
