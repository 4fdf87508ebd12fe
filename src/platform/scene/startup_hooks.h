#pragma once

namespace Engine {

/// When a start-up hook runs: before the first scene's objects wake, or after they woke and before any start.
enum class StartupPhase { BeforeFirstSceneWake, AfterFirstSceneWake };

/// Functions that run once, around the first scene the app loads. Register them at static initialisation with
/// ENGINE_STARTUP_HOOK; within a phase no order is promised.
class StartupHooks {
public:
    using Function = void (*)();
    static bool Add(StartupPhase phase, Function function);
    /// Runs the hooks of a phase, once; later calls do nothing.
    static void Run(StartupPhase phase);
};

}  // namespace Engine

#define ENGINE_STARTUP_HOOK(Phase, Function) ENGINE_STARTUP_HOOK_AT(Phase, Function, __LINE__)
#define ENGINE_STARTUP_HOOK_AT(Phase, Function, Line) ENGINE_STARTUP_HOOK_AT2(Phase, Function, Line)
#define ENGINE_STARTUP_HOOK_AT2(Phase, Function, Line)                                                     \
    namespace {                                                                                            \
    const bool s_StartupHook##Line = ::Engine::StartupHooks::Add(::Engine::StartupPhase::Phase, Function); \
    }
