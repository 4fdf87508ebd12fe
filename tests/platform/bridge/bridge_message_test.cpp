/*
 * Sends text to a node by its name and an operation by its name, and checks that it arrives there
 * and nowhere else. The listener component exposes its method through its schema and records what
 * it hears.
 */
#include "platform/bridge/bridge_message.h"

#include <gtest/gtest.h>

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace {

/// Keeps the messages it is sent.
class Listener final : public Engine::Component {
public:
    // The string given here is the name a message must use to reach the method.
    static void Describe(Engine::Schema<Listener>& schema) {
        schema.Operation("OnNativeMessage", &Listener::OnNativeMessage);
    }
    void OnNativeMessage(const std::string& text) { Heard.push_back(text); }
    std::vector<std::string> Heard;
};

}  // namespace

ENGINE_REGISTER(Listener, "Tests.NativeMessageListener");

TEST(BridgeMessage, ReachesTheNamedObjectsOperationWithItsText) {
    Engine::Node& target = Engine::Node::Create("Receiver");
    Listener& listener = target.AddComponent<Listener>();
    Engine::Node& other = Engine::Node::Create("Elsewhere");
    // It offers the same operation on another node, so only the node's name can decide who hears
    // the message.
    Listener& bystander = other.AddComponent<Listener>();
    EXPECT_TRUE(Engine::SendBridgeMessage("Receiver", "OnNativeMessage", "error"));
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"error"}));
    EXPECT_TRUE(bystander.Heard.empty());
    // An unknown operation and an unknown node both give false rather than throwing.
    EXPECT_FALSE(Engine::SendBridgeMessage("Receiver", "NoSuchOperation", ""));
    EXPECT_FALSE(Engine::SendBridgeMessage("Nobody", "OnNativeMessage", ""));
}
