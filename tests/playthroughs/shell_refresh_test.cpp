#include <gtest/gtest.h>

#include <string>

#include "shell/debug_context.h"
#include "shell_fixture.h"
#include "support/log_capture.h"

using ShellPlay::App;

// Playthrough 10: five seconds after launch every shipped content is found complete on the device, and the
// line goes to the shell's own console group.
TEST(ShellRefresh, FiveSecondsAfterLaunchEveryShippedContentIsFoundComplete) {
    auto log = Testing::LogCapture::Install();
    App app;
    const std::string refreshed = "ContentDownloader->State Refreshed for Pudlet : State = Complete, Error = None";
    auto count = [&]() {
        int found = 0;
        for (const Testing::LogCapture::Message& message : log->Messages)
            if (message.Text == refreshed) {
                ++found;
                EXPECT_EQ(message.Context, KavoApp::DebugContext::KavoApp());
            }
        return found;
    };
    app.Frames(60 * 5 - 10);
    EXPECT_EQ(count(), 0);
    app.Frames(20);
    EXPECT_EQ(count(), 1);
}
