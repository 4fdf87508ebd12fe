#pragma once

namespace Engine {
class Bridge;
}

namespace KavoBiz {

/// What stands in on the desktop for the phone's business plug-ins: device facts from this machine, the web view
/// as a closable panel, debug switches, immersive mode (nothing to do in a window) and the analytics plug-in,
/// whose events go to the analytics host over HTTP as the built-in sender sends them.
class DesktopPlugins {
public:
    /// Registers the stand-ins with the bridge in use, for each class it does not have yet.
    static void EnsureRegistered();
    static void Register(Engine::Bridge& bridge);

    static constexpr const char* IMMERSIVE_CLASS = "com.kavokavo.kavobiz.Immersive";
};

}  // namespace KavoBiz
