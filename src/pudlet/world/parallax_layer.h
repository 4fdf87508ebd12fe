#pragma once

#include <optional>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace Pudlet::World {

class Wrap;
class WrapController;

/// A scenery layer that moves at a share of the camera's motion, carrying its wrap items with it.
class ParallaxLayer : public Engine::Component {
public:
    static void Describe(Engine::Schema<ParallaxLayer>& schema);

    WrapController* GetWrapController();
    /// The cached wrap items, or those among the children gathered now.
    std::vector<Wrap*> WrapChildren();
    float MoveFactor() const { return m_MoveFactor; }
    void SetMoveFactor(float factor) { m_MoveFactor = factor; }

    void Reset() override;
    virtual void OnHardWrap(int dx, int dy);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// Moves the layer to the x that the camera's travel gives it.
    void ApplyParallax();
    /// The layer's x for the camera standing at cameraX.
    float ParallaxX(float cameraX) const;

    float m_MoveFactor = 1.0f;
    bool m_CacheWrapsAtStart = false;
    Engine::Vector3 CameraStartPosition{0.0f};
    Engine::Vector3 StartPosition{0.0f};

private:
    Engine::Node* CameraNode();
    void TranslateAlongX(Engine::Node& node, float distance);

    Engine::Ref<Engine::Node> m_CameraTransform;
    Engine::Ref<WrapController> m_WrapController;
    std::optional<std::vector<Engine::Ref<Wrap>>> CachedWraps;
    Engine::Connection m_HardWrapConnection;
};

}  // namespace Pudlet::World
