#include <cstdio>

#include "platform/core/log.h"
#include "platform/scene/world.h"

int main(int argc, char** argv) {
    Engine::Log::Info("Pudlet starting");
    Engine::World::Get().Frame(1.0f / 60.0f);
    return 0;
}
