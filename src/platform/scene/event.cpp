/*
 * Hands out subscription ids from 1 up, leaving 0 for no connection.
 */
#include "platform/scene/event.h"

namespace Engine::Detail {

uint64_t NextConnectionId() {
    static uint64_t s_Next = 1;
    return s_Next++;
}

}  // namespace Engine::Detail
