/*
 * Moves the layer's start position with the wind, then lets the parallax base place the layer from
 * there.
 */
#include "pudlet/world/cloud_manager.h"

#include "platform/core/time.h"
#include "platform/math/math.h"
#include "pudlet/world/game.h"

namespace Pudlet::World {

ENGINE_REGISTER(CloudManager, "Pudlet.World.CloudManager");

void CloudManager::Describe(Engine::Schema<CloudManager>& schema) {
    schema.Base<ParallaxLayer>();
    schema.Field("m_WindSpeed", &CloudManager::m_WindSpeed);
}

void CloudManager::Reset() {
    ParallaxLayer::Reset();
    m_MoveFactor = 1.0f;
    m_WindSpeed = 0.125f;
    m_CacheWrapsAtStart = true;
}

void CloudManager::OnLateUpdate() {
    // Repeat keeps x from 0 up to 113.6; at the default 0.125 units a second one lap takes about
    // 909 seconds.
    StartPosition.x =
        Engine::Math::Repeat(StartPosition.x + m_WindSpeed * Engine::Time::DeltaTime(), Game::WidthInMeters);
    ApplyParallax();
}

}  // namespace Pudlet::World
