#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KavoPlatform {

/// The store platforms a build can be made for.
enum class Platform {
    Unknown = 0,
    iOS = 1,
    GooglePlay = 2,
    Kindle = 3,
    KindleFreeTime = 4,
    WindowsPhone = 5,
    WindowsStore = 6,
    Nabi = 7,
    AmazonTeal = 8,
    SamsungMilk = 9,
    GooglePlayFree = 10,
    SmartEducation = 11,
    tvOS = 12,
    Bemobi = 13,
    Thales = 14,
    PanasonicEx = 15,
    Hatch = 16,
    KindleFireTV = 17,
};

/// Where a build's services point.
enum class Environment { Production = 0, Staging = 1, Development = 2 };

/// Names and build symbols of the platforms.
class PlatformExtensions {
public:
    static constexpr const char* KAVO_PREFIX = "kavo";
    /// The enumerator's own name ("GooglePlay").
    static std::string Name(Platform platform);
    /// The platform of an exact enumerator name, or none.
    static std::optional<Platform> FromName(const std::string& name);
    /// "KAVO_GOOGLE_PLAY" and the like; empty for a platform without a symbol.
    static std::string ToDefineSymbol(Platform platform);
    /// "kavo" followed by the enumerator's name.
    static std::string ToKavoUniqueString(Platform platform);
    /// Every platform in declaration order.
    static const std::vector<Platform>& All();
};

}  // namespace KavoPlatform
