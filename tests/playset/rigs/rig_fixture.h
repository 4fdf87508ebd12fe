#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "playset/named_driver.h"
#include "playset/rigs/behaviours/look_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/rigs/part_interfaces.h"
#include "playset/rigs/rigs/rig_driver.h"

namespace RigTesting {

/// A named driver of a rig's parts, which joins the rig above it while enabled.
class NamedPartDriver final : public PlaysetTesting::NamedDriver<KavoPlayset::Rigs::IPartDriver> {
public:
    static void Describe(Engine::Schema<NamedPartDriver>&) {}

private:
    void OnEnable() override { KavoPlayset::Rigs::RigMembership::Join(*this, m_Rig, GetNode()); }
    void OnDisable() override { KavoPlayset::Rigs::RigMembership::Leave(*this, m_Rig, GetNode()); }

    Engine::Ref<KavoPlayset::Rigs::RigDriver> m_Rig;
};

/// A behaviour that writes "name:activate", "name:deactivate" and "name:update" into a shared list, and may do
/// more when activated.
class LoggedBehaviour : public Engine::Component, public virtual KavoPlayset::Rigs::Behaviours::IRigBehaviour {
public:
    static void Describe(Engine::Schema<LoggedBehaviour>&) {}
    void Activate() override {
        Write("activate");
        if (OnActivate)
            OnActivate();
    }
    void Deactivate() override { Write("deactivate"); }
    void UpdateBehaviour() override { Write("update"); }

    std::vector<std::string>* Log = nullptr;
    std::function<void()> OnActivate;

protected:
    void Write(const std::string& what) {
        if (Log)
            Log->push_back(GetNode().Name() + ":" + what);
    }
};

/// A logged behaviour that also takes a look target.
class LoggedLookBehaviour final : public LoggedBehaviour, public KavoPlayset::Rigs::Behaviours::ILookBehaviour {
public:
    static void Describe(Engine::Schema<LoggedLookBehaviour>&) {}
    void Activate() override { LoggedBehaviour::Activate(); }
    void Deactivate() override { LoggedBehaviour::Deactivate(); }
    void UpdateBehaviour() override { LoggedBehaviour::UpdateBehaviour(); }
    KavoPlayset::Looking::ILookTarget* Target() const override { return m_Target; }
    void SetTarget(KavoPlayset::Looking::ILookTarget* target) override { m_Target = target; }

private:
    KavoPlayset::Looking::ILookTarget* m_Target = nullptr;
};

/// A receiver that writes its node's name and an index into a shared list, and may react.
class LoggedReceiver final : public Engine::Component,
                             public KavoPlayset::Rigs::Behaviours::IRigBehaviourMessageReceiver {
public:
    static void Describe(Engine::Schema<LoggedReceiver>&) {}
    void ReceiveMessage(KavoPlayset::Rigs::Behaviours::RigBehaviourMessage& message) override {
        if (Log)
            Log->push_back(GetNode().Name() + Tag);
        if (React)
            React(message);
    }

    std::string Tag;
    std::vector<std::string>* Log = nullptr;
    std::function<void(KavoPlayset::Rigs::Behaviours::RigBehaviourMessage&)> React;
};

/// A node under the parent with a named part driver of that priority, registered at once.
inline NamedPartDriver& MakePartDriver(const std::string& name, int priority, Engine::Node& parent,
                                       std::vector<std::string>& log) {
    Engine::Node& node = Engine::Node::Create(name, &parent);
    node.SetActive(false);
    NamedPartDriver& driver = node.AddComponent<NamedPartDriver>();
    driver.Priority = priority;
    driver.Log = &log;
    node.SetActive(true);
    return driver;
}

}  // namespace RigTesting
