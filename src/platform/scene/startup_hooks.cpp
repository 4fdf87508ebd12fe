/*
 * Queues functions per phase and runs them in the order added, logging exceptions so that later
 * hooks still run.
 */
#include "platform/scene/startup_hooks.h"

#include <vector>

#include "platform/core/log.h"

namespace Engine {
namespace {

struct Phase {
    std::vector<StartupHooks::Function> Functions;
    bool Ran = false;
};

Phase& Get(StartupPhase phase) {
    // Built on first use, so Add works during any file's static initialisation.
    static Phase phases[2];
    return phases[static_cast<int>(phase)];
}

}  // namespace

bool StartupHooks::Add(StartupPhase phase, Function function) {
    Get(phase).Functions.push_back(function);
    return true;
}

void StartupHooks::Run(StartupPhase phase) {
    Phase& hooks = Get(phase);
    if (hooks.Ran)
        return;
    // Set before the loop, so a hook that calls Run for this phase returns at once.
    hooks.Ran = true;
    for (Function function : hooks.Functions) {
        try {
            function();
        } catch (...) {
            Log::CurrentException();
        }
    }
}

}  // namespace Engine
