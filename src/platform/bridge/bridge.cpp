/*
 * Keeps one process-wide bridge and routes calls to native classes by name. An implementation
 * fills the class table through DefineClass; CallStatic, GetStatic and New then look the class up
 * through FindClass and run the function stored under the given name. Unknown names end in a
 * BridgeError that carries the name.
 */
#include "platform/bridge/bridge.h"

#include "platform/bridge/desktop_bridge.h"

namespace Engine {
namespace {

// Empty until the first Get, and again after Set is given none.
std::shared_ptr<Bridge> s_Bridge;

}  // namespace

void BridgeObject::DefineMethod(std::string name, BridgeMethod method) {
    m_Methods[std::move(name)] = std::move(method);
}

BridgeValue BridgeObject::Call(std::string_view method, BridgeArgs args) const {
    auto found = m_Methods.find(method);
    if (found == m_Methods.end())
        throw BridgeError("Bridge: " + m_ClassName + " has no method " + std::string(method));
    // Arguments pass through unchecked, so the method itself must test their count and kinds.
    return found->second(args);
}

Bridge& Bridge::Get() {
    if (!s_Bridge)
        s_Bridge = std::make_shared<DesktopBridge>();
    return *s_Bridge;
}

// Drops this file's hold on the old bridge: a reference from an earlier Get stays good only while
// someone else shares that bridge.
void Bridge::Set(std::shared_ptr<Bridge> bridge) {
    s_Bridge = std::move(bridge);
}

const BridgeClass& Bridge::FindClass(std::string_view className) const {
    auto found = m_Classes.find(className);
    if (found == m_Classes.end())
        throw BridgeError("Bridge: no class " + std::string(className));
    return found->second;
}

BridgeValue Bridge::CallStatic(std::string_view className, std::string_view method, BridgeArgs args) {
    const BridgeClass& type = FindClass(className);
    auto found = type.StaticMethods.find(method);
    if (found == type.StaticMethods.end())
        throw BridgeError("Bridge: " + std::string(className) + " has no static method " + std::string(method));
    return found->second(args);
}

BridgeValue Bridge::GetStatic(std::string_view className, std::string_view field) {
    const BridgeClass& type = FindClass(className);
    auto found = type.StaticFields.find(field);
    if (found == type.StaticFields.end())
        throw BridgeError("Bridge: " + std::string(className) + " has no static field " + std::string(field));
    // The field is a function, run anew at each read.
    return found->second();
}

std::shared_ptr<BridgeObject> Bridge::New(std::string_view className, BridgeArgs args) {
    const BridgeClass& type = FindClass(className);
    if (type.Construct)
        return type.Construct(args);
    // A class with static methods alone still makes plain instances, as a temporary to call them through.
    return std::make_shared<BridgeObject>(std::string(className));
}

bool Bridge::HasClass(std::string_view className) const {
    return m_Classes.find(className) != m_Classes.end();
}

// Map entries do not move, so the reference stays good while further classes are defined.
BridgeClass& Bridge::DefineClass(std::string_view className) {
    return m_Classes[std::string(className)];
}

}  // namespace Engine
