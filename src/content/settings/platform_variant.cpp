#include "content/settings/platform_variant.h"

#include "platform/core/log.h"
#include "platform/scene/schema.h"

namespace KavoPlatform {

ENGINE_REGISTER(PlatformVariant, "KavoPlatform.PlatformVariant");

void PlatformVariant::Describe(Engine::Schema<PlatformVariant>&) {}

std::string PlatformVariant::ShortName() const {
    const std::string& name = FullName();
    size_t first = name.find('-');
    if (first == std::string::npos)
        return {};
    size_t second = name.find('-', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

bool PlatformVariant::IsDefault() const {
    const std::string& name = FullName();
    std::string suffix = DEFAULT_SUFFIX;
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

KavoPlatform::Platform PlatformVariant::GetPlatform() const {
    KavoPlatform::Platform platform = KavoPlatform::Platform::Unknown;
    GetPlatformFromPlatformVariantName(FullName(), platform);
    return platform;
}

bool PlatformVariant::GetPlatformFromPlatformVariantName(const std::string& name, KavoPlatform::Platform& platform) {
    platform = KavoPlatform::Platform::Unknown;
    size_t hyphen = name.find('-');
    if (hyphen == std::string::npos) {
        Engine::Log::Error("Platform variant {} does not have a hyphenated name!", name);
        return false;
    }
    auto found = PlatformExtensions::FromName(name.substr(0, hyphen));
    if (!found) {
        Engine::Log::Error("Platform variant {} does not start with the name of a valid platform!", name);
        return false;
    }
    platform = *found;
    return true;
}

}  // namespace KavoPlatform
