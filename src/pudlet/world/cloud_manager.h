#pragma once

#include "pudlet/world/parallax_layer.h"

namespace Pudlet::World {

/// The cloud layer: a parallax layer that also drifts with the wind, wrapping round the strip.
class CloudManager : public ParallaxLayer {
public:
    static void Describe(Engine::Schema<CloudManager>& schema);

    float WindSpeed() const { return m_WindSpeed; }
    void Reset() override;

protected:
    void OnLateUpdate() override;

private:
    float m_WindSpeed = 0.125f;  // world units a second
};

}  // namespace Pudlet::World
