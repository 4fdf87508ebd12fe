#pragma once

#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Node;
}  // namespace Engine

namespace Pudlet::Food {

/// One place on the table: where a bowl waits off the table and where it stands on it.
struct BowlSlot {
    Engine::Ref<Engine::Node> SpawnPosition;
    Engine::Ref<Engine::Node> TablePosition;

    static void Describe(Engine::Schema<BowlSlot>& schema);
};

}  // namespace Pudlet::Food
