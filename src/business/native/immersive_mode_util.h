#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

/// Puts the activity into immersive full-screen mode, and again before every scene change.
class ImmersiveModeUtil final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ImmersiveModeUtil>& schema);

    static void ActivateImmersiveMode();
    /// Adds the shared handler to the scene navigator's will-navigate event; each call adds it once more.
    static void RegisterWithSceneNavigator();
};

}  // namespace KavoBiz
