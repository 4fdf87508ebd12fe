#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace Testing {

/// Keeps every message logged from its installation on, in place of the log's own handler.
class LogCapture final : public Engine::LogHandler {
public:
    struct Message {
        Engine::LogType Type;
        std::string Text;
        const Engine::Object* Context;
    };

    static std::shared_ptr<LogCapture> Install() {
        auto capture = std::make_shared<LogCapture>();
        Engine::Log::SetHandler(capture);
        return capture;
    }

    void Handle(const Engine::LogMessage& message) override {
        Messages.push_back({message.Type, message.Text(), message.Context});
    }

    /// How many messages of that kind contain the text.
    int Count(Engine::LogType type, const std::string& text) const {
        int count = 0;
        for (const Message& message : Messages)
            count += message.Type == type && message.Text.find(text) != std::string::npos;
        return count;
    }

    /// The texts of the messages of that kind, in the order they came.
    std::vector<std::string> Texts(Engine::LogType type) const {
        std::vector<std::string> texts;
        for (const Message& message : Messages)
            if (message.Type == type)
                texts.push_back(message.Text);
        return texts;
    }

    std::vector<Message> Messages;
};

}  // namespace Testing
