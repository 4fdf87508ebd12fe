#pragma once

#include <memory>

namespace Engine {
class BridgeObject;
}

namespace KavoApp::Utils {

/// Makes the app plug-in's player helper once the first scene has loaded and keeps it for the run.
class AndroidPlayerHelper {
public:
    static constexpr const char* JAVA_CLASS = "com.kavokavo.kavoapp.PlayerHelper";
    static void Initialize();
    static const std::shared_ptr<Engine::BridgeObject>& Object();
};

}  // namespace KavoApp::Utils
