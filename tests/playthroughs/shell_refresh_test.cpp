#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "shell/debug_context.h"
#include "shell_fixture.h"

using ShellPlay::App;

namespace {

/// Keeps the text of every log line, and passes it on.
class LogLines final : public Engine::LogHandler {
public:
    void Handle(const Engine::LogMessage& message) override {
        Lines.push_back({message.Text(), message.Context});
        if (Next)
            Next->Handle(message);
    }
    struct Line {
        std::string Text;
        const Engine::Object* Context;
    };
    std::vector<Line> Lines;
    std::shared_ptr<Engine::LogHandler> Next;
};

}  // namespace

// Playthrough 10: five seconds after launch every shipped content is found complete on the device, and the
// line goes to the shell's own console group.
TEST(ShellRefresh, FiveSecondsAfterLaunchEveryShippedContentIsFoundComplete) {
    auto lines = std::make_shared<LogLines>();
    lines->Next = Engine::Log::SetHandler(lines);
    App app;
    const std::string refreshed = "ContentDownloader->State Refreshed for Pudlet : State = Complete, Error = None";
    auto count = [&]() {
        int found = 0;
        for (const auto& line : lines->Lines)
            if (line.Text == refreshed) {
                ++found;
                EXPECT_EQ(line.Context, KavoApp::DebugContext::KavoApp());
            }
        return found;
    };
    app.Frames(60 * 5 - 10);
    EXPECT_EQ(count(), 0);
    app.Frames(20);
    EXPECT_EQ(count(), 1);
    Engine::Log::SetHandler(lines->Next);
}
