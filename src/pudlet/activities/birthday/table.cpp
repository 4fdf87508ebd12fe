/*
 * Reads the table's corner from the node's position on each call, dropping the depth, so it
 * follows a table that moves.
 */
#include "pudlet/activities/birthday/table.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(Table, "Pudlet.Birthday.Table");

void Table::Describe(Engine::Schema<Table>& schema) {
    schema.Base<Engine::Component>();
}

Engine::Vector2 Table::Corner() const {
    return Engine::Vector2(GetNode().Position());
}

}  // namespace Pudlet::Birthday
