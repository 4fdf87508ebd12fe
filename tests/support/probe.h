/*
 * Records the order in which the engine calls a component's hooks, in one journal that all probes
 * of the process share.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Testing {

/// A component that writes every hook it sees into a shared journal, as "name:hook".
class Probe : public Engine::Component {
public:
    // Nothing here empties the journal, so a test that needs a fresh one clears it through this
    // reference.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // Gives the journal as one line for comparing, such as "a:wake a:enable".
    static std::string Joined() {
        std::string text;
        for (const auto& entry : Journal())
            text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    std::string Label = "probe";
    bool DeactivateOnWake = false;

    void Note(const char* hook) { Journal().push_back(Label + ":" + hook); }
    void OnWake() override {
        // Noted before deactivating, so hooks that the deactivation sets off come after the wake.
        Note("wake");
        if (DeactivateOnWake)
            GetNode().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

}  // namespace Testing
