#pragma once

namespace Engine {
class Collider2D;
}

namespace Pudlet::Bath {

class HoseStreamParticle;

/// Told of each stream drop that lands inside the head's collider.
class IHoseStreamObserver {
public:
    virtual ~IHoseStreamObserver() = default;
    virtual void OnStreamCollision(HoseStreamParticle& particle, Engine::Collider2D& collider) = 0;
};

}  // namespace Pudlet::Bath
