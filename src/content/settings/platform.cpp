/*
 * Converts platforms to and from their names and build symbols, with one constant table as the
 * source for every conversion. Lookups scan the table from the start, and All copies its values
 * once in the same order. A new platform needs a row here as well as its enumerator, or it is
 * treated as an unknown number.
 */
#include "content/settings/platform.h"

#include <utility>

#include "platform/scene/schema.h"

namespace KavoPlatform {

namespace {

// The symbol is spelled out because no single rule derives it from the name: KindleFreeTime splits
// into KINDLE_FREE_TIME, but KindleFireTV into KINDLE_FIRETV.
struct PlatformName {
    Platform Value;
    const char* Name;
    const char* Symbol;
};

// Declaration order; WindowsPhone has no build symbol.
constexpr PlatformName PLATFORMS[] = {
    {Platform::Unknown, "Unknown", ""},
    {Platform::iOS, "iOS", "KAVO_IOS"},
    {Platform::GooglePlay, "GooglePlay", "KAVO_GOOGLE_PLAY"},
    {Platform::Kindle, "Kindle", "KAVO_KINDLE"},
    {Platform::KindleFreeTime, "KindleFreeTime", "KAVO_KINDLE_FREE_TIME"},
    {Platform::WindowsPhone, "WindowsPhone", ""},
    {Platform::WindowsStore, "WindowsStore", "KAVO_WINDOWS_STORE"},
    {Platform::Nabi, "Nabi", "KAVO_NABI"},
    {Platform::AmazonTeal, "AmazonTeal", "KAVO_AMAZON_TEAL"},
    {Platform::SamsungMilk, "SamsungMilk", "KAVO_SAMSUNG_MILK"},
    {Platform::GooglePlayFree, "GooglePlayFree", "KAVO_GOOGLE_PLAY_FREE"},
    {Platform::SmartEducation, "SmartEducation", "KAVO_SMART_EDUCATION"},
    {Platform::tvOS, "tvOS", "KAVO_TVOS"},
    {Platform::Bemobi, "Bemobi", "KAVO_BEMOBI"},
    {Platform::Thales, "Thales", "KAVO_THALES"},
    {Platform::PanasonicEx, "PanasonicEx", "KAVO_PANASONIC_EX"},
    {Platform::Hatch, "Hatch", "KAVO_HATCH"},
    {Platform::KindleFireTV, "KindleFireTV", "KAVO_KINDLE_FIRETV"},
};

// Null is possible because an integer cast to Platform may match no row.
const PlatformName* Find(Platform platform) {
    for (const auto& entry : PLATFORMS)
        if (entry.Value == platform)
            return &entry;
    return nullptr;
}

}  // namespace

// A value outside the table is written as its number, so 42 gives "42". FromName does not read
// such numbers back.
std::string PlatformExtensions::Name(Platform platform) {
    const PlatformName* entry = Find(platform);
    return entry ? entry->Name : std::to_string(static_cast<int>(platform));
}

// The comparison is case-sensitive: "tvOS" is found, "TVOS" is not.
std::optional<Platform> PlatformExtensions::FromName(const std::string& name) {
    for (const auto& entry : PLATFORMS)
        if (name == entry.Name)
            return entry.Value;
    return std::nullopt;
}

std::string PlatformExtensions::ToDefineSymbol(Platform platform) {
    // Unknown, WindowsPhone and values outside the table all give an empty string, so the result
    // can't tell them apart.
    const PlatformName* entry = Find(platform);
    return entry ? entry->Symbol : "";
}

std::string PlatformExtensions::ToKavoUniqueString(Platform platform) {
    // GooglePlay gives "kavoGooglePlay"; a value outside the table, such as 42, gives "kavo42".
    return std::string(KAVO_PREFIX) + Name(platform);
}

const std::vector<Platform>& PlatformExtensions::All() {
    // The list is filled on the first call and kept for the run, so the returned reference stays
    // valid.
    static const std::vector<Platform> all = [] {
        std::vector<Platform> list;
        for (const auto& entry : PLATFORMS)
            list.push_back(entry.Value);
        return list;
    }();
    return all;
}

}  // namespace KavoPlatform
