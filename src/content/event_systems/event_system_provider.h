#pragma once

namespace Engine {
class EventSystem;
}

namespace KavoCore::EventSystems {

/// Keeps the one UI event system that the app's canvases receive pointers through, across every scene change.
class EventSystemProvider {
public:
    /// The shared event system: cloned from the built-in "EventSystem" template when there is one, else made
    /// plain; a destroyed one is replaced on the next read.
    static Engine::EventSystem& EventSystem();
    /// Start-up: before the first scene wakes, so that the event system exists from the first frame.
    static void InitializeOnLoad();

    static constexpr const char* TEMPLATE_NAME = "EventSystem";
};

}  // namespace KavoCore::EventSystems
