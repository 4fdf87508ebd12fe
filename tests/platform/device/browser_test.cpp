/*
 * Checks which addresses Browser::Open passes on, using a launcher that records its arguments and
 * starts nothing.
 */
#include "platform/device/browser.h"

#include <gtest/gtest.h>

TEST(Browser, PassesOnlyHttpAndHttpsAddressesAsOneArgument) {
    std::vector<std::vector<std::string>> started;
    Engine::Browser::SetLauncher([&](const std::vector<std::string>& arguments) {
        started.push_back(arguments);
        return true;
    });
    EXPECT_TRUE(Engine::Browser::Open("https://parents.example/view?language=en&app=kj"));
    EXPECT_TRUE(Engine::Browser::Open("HTTP://a.example/"));
    // A proper scheme isn't enough: a space or line break also gets an address refused.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "", "https://a.example/ b",
                                "https://a.example/\n--option", "mailto:x@example.org", "ftp://a.example/"})
        EXPECT_FALSE(Engine::Browser::Open(refused)) << refused;
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://parents.example/view?language=en&app=kj"}));
    // The launcher refers to the local list, so it must go before the test returns.
    Engine::Browser::SetLauncher(nullptr);
}
