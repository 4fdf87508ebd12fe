#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class BridgeObject;

/// A value passed to or from the platform's native side: nothing, a flag, a number, a text or an object.
using BridgeValue = std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<BridgeObject>>;
using BridgeArgs = std::span<const BridgeValue>;
using BridgeMethod = std::function<BridgeValue(BridgeArgs)>;

/// A failed native call: a class, method or field that does not exist, or a failure on the native side.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object of the native side, answering instance methods by name.
class BridgeObject {
public:
    explicit BridgeObject(std::string className) : m_ClassName(std::move(className)) {}

    const std::string& ClassName() const { return m_ClassName; }
    void DefineMethod(std::string name, BridgeMethod method);
    /// Calls a method by name; throws BridgeError when there is none.
    BridgeValue Call(std::string_view method, BridgeArgs args = {}) const;

private:
    std::string m_ClassName;
    std::map<std::string, BridgeMethod, std::less<>> m_Methods;
};

/// A class of the native side, reached by its full name: static methods, static fields and a constructor.
struct BridgeClass {
    std::map<std::string, BridgeMethod, std::less<>> StaticMethods;
    std::map<std::string, std::function<BridgeValue()>, std::less<>> StaticFields;
    std::function<std::shared_ptr<BridgeObject>(BridgeArgs)> Construct;
};

/// The app's way to the services that a phone's system gives and a desktop imitates: the user's locale, disk
/// space, the photo gallery and going to the background. Tests put their own behind the same interface.
/// Code written against the phone's native classes reaches them by class and method name through CallStatic,
/// GetStatic and New; each implementation registers the classes it stands in for.
class Bridge {
public:
    virtual ~Bridge() = default;

    /// The bridge in use; the desktop one unless replaced.
    static Bridge& Get();
    /// Replaces the bridge; none puts the desktop one back.
    static void Set(std::shared_ptr<Bridge> bridge);

    /// The user's locale as an identifier such as "de-DE", and the languages they read, most wanted first.
    virtual std::string LocaleIdentifier() = 0;
    virtual std::vector<std::string> PreferredLanguages() = 0;
    /// Bytes free and in all on the disk that holds the app's data.
    virtual int64_t AvailableBytes() = 0;
    virtual int64_t TotalBytes() = 0;
    /// Copies a PNG into the user's gallery under the given album; throws BridgeError on failure.
    virtual void SaveImage(const std::string& name, const std::string& pngPath, const std::string& album) = 0;
    /// Sends the app to the background (minimises its window).
    virtual void MoveToBackground() = 0;

    /// Calls a static method of a registered class; throws BridgeError for unknown names.
    BridgeValue CallStatic(std::string_view className, std::string_view method, BridgeArgs args = {});
    BridgeValue GetStatic(std::string_view className, std::string_view field);
    std::shared_ptr<BridgeObject> New(std::string_view className, BridgeArgs args = {});
    bool HasClass(std::string_view className) const;
    /// Registers a class by its full name, or returns the one registered, to add methods to.
    BridgeClass& DefineClass(std::string_view className);

    /// The class whose static field "currentActivity" holds the running activity.
    static constexpr const char* PLAYER_CLASS = "pudlet.engine.Player";

private:
    const BridgeClass& FindClass(std::string_view className) const;

    std::map<std::string, BridgeClass, std::less<>> m_Classes;
};

/// Reads a bridge value as one kind, or throws BridgeError naming what it was asked for.
template <class T>
const T& BridgeAs(const BridgeValue& value, std::string_view what) {
    if (const T* typed = std::get_if<T>(&value))
        return *typed;
    throw BridgeError("Bridge: " + std::string(what) + " has the wrong kind of value");
}

}  // namespace Engine
