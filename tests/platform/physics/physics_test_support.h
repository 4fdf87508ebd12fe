/*
 * Gives the physics tests a way to run the world in exact fixed steps and a component that records
 * the contact hooks it receives. A test adds a ContactLog to a node, calls Steps, then compares
 * Joined() with the expected events.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace Testing {

constexpr float STEP = 0.02f;  // seconds; one fixed step to a frame

/// Runs frames of one fixed step each.
inline void Steps(int count) {
    // Frame time and fixed step must be equal, or a frame could run no step or several. With both
    // at 0.02, 50 calls make one second.
    Engine::Time::SetFixedDeltaTime(STEP);
    for (int i = 0; i < count; ++i)
        Engine::World::Get().Frame(STEP);
}

/// Writes each contact hook it sees as "hook:other", and keeps the last collision.
class ContactLog : public Engine::Component {
public:
    std::vector<std::string> Events;
    // Written by the collision hooks only; trigger hooks leave it as it was.
    Engine::Collision2D Last;
    bool SawStepLocked = false;

    std::string Joined() const {
        std::string text;
        for (const auto& event : Events)
            text += (text.empty() ? "" : " ") + event;
        return text;
    }
    void OnCollisionEnter2D(const Engine::Collision2D& c) override { Note("enter", c); }
    void OnCollisionStay2D(const Engine::Collision2D& c) override { Note("stay", c); }
    void OnCollisionExit2D(const Engine::Collision2D& c) override { Note("exit", c); }
    // The leading t keeps trigger events apart from collision events in the same log.
    void OnTriggerEnter2D(Engine::Collider2D& other) override { Events.push_back("tenter:" + other.GetNode().Name()); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { Events.push_back("tstay:" + other.GetNode().Name()); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Events.push_back("texit:" + other.GetNode().Name()); }

private:
    void Note(const char* hook, const Engine::Collision2D& collision) {
        Events.push_back(std::string(hook) + ":" + collision.Collider->GetNode().Name());
        Last = collision;
    }
};

}  // namespace Testing
