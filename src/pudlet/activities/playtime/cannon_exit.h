#pragma once

#include "platform/scene/component.h"

namespace Engine {
class Collider2D;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

/// The area at the cannon's mouths: a fired ball ignores its cannon until it has left it.
class CannonExit final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CannonExit>& schema);

private:
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Pudlet::Play
