/*
 * Checks the services that describe the device: locale names, random numbers, dates and the clock,
 * screen and network settings, disk space and system facts. They are reached through static calls
 * and hold state for the whole process, so a test sets the seed, environment or settings it
 * depends on first. Tests that replace the clock or the device settings put them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/device/locale.h"
#include "platform/device/random.h"
#include "platform/device/system_info.h"
#include "platform/render/display.h"

using namespace Engine;

TEST(Locale, PosixNamesBecomeIdentifiers) {
    struct Case {
        const char* Posix;
        const char* Identifier;
    };
    // The underscore becomes a hyphen, and encoding and modifier are cut off: pt_BR.utf8@euro
    // gives pt-BR. C and POSIX name no language and give an empty identifier.
    for (Case c : {Case{"de_DE.UTF-8", "de-DE"}, Case{"fr_CA", "fr-CA"}, Case{"pt_BR.utf8@euro", "pt-BR"},
                   Case{"ja", "ja"}, Case{"C", ""}, Case{"POSIX", ""}, Case{"C.UTF-8", ""}, Case{"", ""}})
        EXPECT_EQ(SystemLocale::FromPosix(c.Posix), c.Identifier) << c.Posix;
}

TEST(Locale, LcAllOutranksLangAndNoLocaleMeansEnglish) {
    // Clears what the machine running the test may have set, so that only LANG decides at first.
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(SystemLocale::Identifier(), "de-DE");
    EXPECT_EQ(SystemLocale::PreferredLanguages(), std::vector<std::string>{"de-DE"});
    setenv("LC_ALL", "es_MX.UTF-8", 1);
    EXPECT_EQ(SystemLocale::Identifier(), "es-MX");
    setenv("LANGUAGE", "es_MX:es:en", 1);
    EXPECT_EQ(SystemLocale::PreferredLanguages(), (std::vector<std::string>{"es-MX", "es", "en"}));
    setenv("LC_ALL", "C", 1);
    // LANG still says German here, but LC_ALL outranks it even when it names no language, so the
    // answer is English.
    EXPECT_EQ(SystemLocale::Identifier(), "en");
    EXPECT_EQ(SystemLocale::PreferredLanguages(), std::vector<std::string>{"en"});  // LANGUAGE needs a locale
}

TEST(Random, OneSeedGivesOneSequence) {
    auto draw = [] {
        std::vector<float> values;
        // Takes whole and fractional numbers in turn, so the test covers both kinds of draw from
        // one seed. The small integers fit a float exactly and can be compared with ==.
        for (int i = 0; i < 100; ++i)
            values.push_back(i % 2 ? Random::Value() : static_cast<float>(Random::Range(-5, 5)));
        return values;
    };
    Random::SetSeed(1234);
    std::vector<float> first = draw();
    Random::SetSeed(1234);
    EXPECT_EQ(draw(), first);
    Random::SetSeed(1235);
    EXPECT_NE(draw(), first);
    // Drawing a hundred numbers leaves the reported seed as it was set.
    EXPECT_EQ(Random::Seed(), 1235u);
}

TEST(Random, RangesKeepTheirEnds) {
    Random::SetSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, giving -2 to 2, while the float range below
        // may return both ends.
        int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Ends that are equal or the wrong way round give the first one.
    EXPECT_EQ(Random::Range(4, 1), 4);
    // The span is 4294967295, too large for an int, so the width can't be computed by plain int
    // subtraction.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(Dates, CalendarArithmeticRoundTrips) {
    struct Case {
        DateTime Date;
        int64_t Milliseconds;
    };
    // The dates sit on edges: the epoch itself, the last millisecond of a leap day in a century
    // year, a second before the epoch, where rounding must go down and not towards zero, and the
    // first second past a signed 32-bit count.
    for (Case c : {Case{{1970, 1, 1, 0, 0, 0, 0}, 0}, Case{{2000, 2, 29, 23, 59, 59, 999}, 951868799999},
                   Case{{1969, 12, 31, 23, 59, 59, 0}, -1000}, Case{{2038, 1, 19, 3, 14, 8, 0}, 2147483648000}}) {
        EXPECT_EQ(c.Date.ToUnixMilliseconds(), c.Milliseconds);
        EXPECT_EQ(DateTime::FromUnixMilliseconds(c.Milliseconds), c.Date);
    }
}

TEST(Dates, TheClockCanBeReplaced) {
    struct FixedClock : DateClock {
        DateTime UtcNow() override { return {2026, 12, 24, 18, 0, 0, 0}; }
        DateTime LocalNow() override { return {2026, 12, 24, 19, 0, 0, 0}; }
    };
    DateTime before = Dates::UtcNow();
    EXPECT_GE(before.Year, 2024);
    Dates::SetClock(std::make_shared<FixedClock>());
    EXPECT_EQ(Dates::UtcNow(), (DateTime{2026, 12, 24, 18, 0, 0, 0}));
    EXPECT_EQ(Dates::LocalNow().Hour, 19);
    Dates::SetClock(nullptr);
    EXPECT_GE(Dates::UtcNow().ToUnixMilliseconds(), before.ToUnixMilliseconds());
}

TEST(Device, SettingsOverrideTheMachineAndResetRestoresIt) {
    // Settings outlive a test, so start from the defaults whatever ran earlier.
    Device::Reset();
    EXPECT_EQ(Device::Platform(), RuntimePlatform::Android);
    EXPECT_GE(Device::OsVersion(), 16);
    EXPECT_GT(Device::Dpi(), 0.0f);
    EXPECT_TRUE(Device::AutorotateToLandscapeLeft() && Device::AutorotateToLandscapeRight());
    EXPECT_FALSE(Device::AutorotateToPortrait() || Device::AutorotateToPortraitUpsideDown());

    Device::SetScreenSize(Vector2Int(2400, 1080));
    EXPECT_EQ(Device::SafeArea(), (Rect{0, 0, 2400, 1080}));  // the safe area follows the screen
    // Leaves 80 pixels free on both sides: 80 + 2240 + 80 = 2400.
    Device::SetSafeArea(Rect{80, 0, 2240, 1080});
    Device::SetDpi(420.0f);
    Device::SetReachability(NetworkReachability::NotReachable);
    Device::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Device::SafeArea(), (Rect{80, 0, 2240, 1080}));
    EXPECT_EQ(Device::Dpi(), 420.0f);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::LandscapeRight);

    Device::Reset();
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::LandscapeLeft);
    // The default size isn't fixed here; it only has to differ from the override.
    EXPECT_NE(Device::ScreenSize(), Vector2Int(2400, 1080));
}

TEST(Device, DiskSpaceIsTheDisksOwn) {
    int64_t total = Device::TotalDiskBytes();
    int64_t free = Device::FreeDiskBytes();
    EXPECT_GT(total, 0);
    EXPECT_GT(free, 0);
    EXPECT_LE(free, total);
}

TEST(SystemInfo, FactsComeFromTheMachineAndItsGraphics) {
    DisplayOptions options;
    options.Hidden = true;
    std::string error;
    // The display has to be open before the facts are read, since the graphics entries need a live
    // OpenGL context.
    ASSERT_TRUE(Display::Open(options, &error)) << error;
    const SystemInfo& info = SystemInfo::Get();
    EXPECT_FALSE(info.DeviceModel.empty());
    EXPECT_FALSE(info.OperatingSystem.empty());
    EXPECT_FALSE(info.ProcessorType.empty());
    EXPECT_GT(info.ProcessorCount, 0);
    EXPECT_GT(info.SystemMemorySize, 0);
    EXPECT_EQ(info.DeviceUniqueIdentifier.size(), 16u);
    EXPECT_FALSE(info.GraphicsDeviceName.empty());
    EXPECT_NE(info.GraphicsDeviceVersion.find("OpenGL ES 3"), std::string::npos);
    EXPECT_GE(info.SupportedRenderTargetCount, 4);  // OpenGL ES 3 promises four
    Display::Close();

    MemoryStats memory = MemoryStats::Read();
    EXPECT_GT(memory.UsedHeapSize, 0);
    EXPECT_LE(memory.TotalAllocated, memory.TotalReserved);
}
