#pragma once

#include <string>

#include "content/settings/platform.h"
#include "platform/assets/asset.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoPlatform {

/// One build flavour of a platform, named "<Platform>-<short name>", such as "GooglePlay-Default".
class PlatformVariant final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<PlatformVariant>& schema);

    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* DEFAULT_SUFFIX = "-Default";

    const std::string& FullName() const { return Name(); }
    /// Between the first hyphen and the next; empty without a hyphen.
    std::string ShortName() const;
    bool IsDefault() const;
    /// The platform the name starts with; Unknown, with an error logged, when it cannot be read.
    KavoPlatform::Platform GetPlatform() const;
    std::string ToString() const { return FullName(); }

    static bool GetPlatformFromPlatformVariantName(const std::string& name, KavoPlatform::Platform& platform);
};

}  // namespace KavoPlatform
