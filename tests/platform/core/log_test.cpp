#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "support/log_capture.h"

// A whole answer or file logged in one line is cut, and says how much it left out.
TEST(Log, ALongMessageIsCutAfterAFewKilobytes) {
    auto capture = Testing::LogCapture::Install();
    std::string body = "\xc3\xa9" + std::string(50 * 1024 * 1024, 'x');  // 50 MB behind a two-byte character
    Engine::Log::Info("answer = {}", body);
    Engine::Log::Info("short {} {}", 1, "{0}");
    Engine::Log::SetHandler(nullptr);
    ASSERT_EQ(capture->Messages.size(), 2u);
    const std::string& cut = capture->Messages[0].Text;
    EXPECT_LE(cut.size(), Engine::Log::MAX_MESSAGE_BYTES + 64);
    EXPECT_TRUE(cut.starts_with("answer = \xc3\xa9xxx"));
    EXPECT_NE(cut.find("... (" + std::to_string(body.size() + 9 - Engine::Log::MAX_MESSAGE_BYTES) + " more bytes)"),
              std::string::npos)
        << cut.substr(cut.size() - 40);
    EXPECT_EQ(capture->Messages[1].Text, "short 1 {0}");
}
