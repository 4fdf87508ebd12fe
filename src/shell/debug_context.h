#pragma once

namespace Engine {
class Object;
}

namespace KavoApp {

/// The app shell's console context: log lines passed with it are filed under the developer console's "KavoApp".
class DebugContext {
public:
    static const Engine::Object* KavoApp();
    /// Start-up: makes the group and hides its object.
    static void Init();
};

}  // namespace KavoApp
