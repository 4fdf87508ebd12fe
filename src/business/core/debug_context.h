#pragma once

namespace Engine {
class Object;
}

namespace KavoBiz {

/// The console context of the business module: its developer console group "KavoBiz".
class DebugContext {
public:
    /// The group's context object, made on first use.
    static const Engine::Object* KavoBiz();

    static constexpr const char* GROUP_NAME = "KavoBiz";
    static constexpr int GROUP_ORDER = 0;
};

}  // namespace KavoBiz
