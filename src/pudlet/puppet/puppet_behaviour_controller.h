#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "pudlet/puppet/base_controller.h"

namespace Pudlet::BabyPuppet {

class PuppetBehaviour;

/// A named set of behaviours with exactly one active: each behaviour lives on an object of its own below the
/// registry, whose name is the behaviour's name. Selecting the active one again restarts it.
class PuppetBehaviourController : public BaseController {
public:
    static void Describe(Engine::Schema<PuppetBehaviourController>& schema);

    PuppetBehaviour* ActiveBehaviour() const { return m_ActiveBehaviour.Get(); }
    /// Depth first from the registry's node; gathered once.
    const std::vector<PuppetBehaviour*>& Behaviours();
    const std::map<std::string, PuppetBehaviour*>& BehavioursByName();

    void ApplyUpdate() override;
    /// Every behaviour off, then the first one on.
    virtual void Init();
    void EnableFirstBehaviour();
    PuppetBehaviour* GetBehaviour(const std::string& name);
    /// The first whose type is exactly this one; a subclass does not match.
    PuppetBehaviour* GetBehaviourOfType(const std::type_info& type);
    void SetBehaviour(const std::string& name);
    void SetBehaviourOfType(const std::type_info& type);
    template <class T>
    T* GetBehaviour() {
        return static_cast<T*>(GetBehaviourOfType(typeid(T)));
    }
    template <class T>
    void SetBehaviour() {
        SetBehaviourOfType(typeid(T));
    }
    virtual void DisableBehaviour(PuppetBehaviour& behaviour);
    virtual void EnableBehaviour(PuppetBehaviour& behaviour);

private:
    void Gather();

    Engine::Ref<PuppetBehaviour> m_ActiveBehaviour;
    std::vector<PuppetBehaviour*> m_Behaviours;  // children of the registry; they die with it
    std::map<std::string, PuppetBehaviour*> m_BehavioursByName;
    bool m_Gathered = false;
};

/// The registry of body behaviours.
class BodyBehaviourController final : public PuppetBehaviourController {
public:
    static void Describe(Engine::Schema<BodyBehaviourController>& schema);
    /// Throws Engine::InvalidOperation for anything but a body behaviour.
    void EnableBehaviour(PuppetBehaviour& behaviour) override;
};

/// The registry of face behaviours.
class FaceBehaviourController final : public PuppetBehaviourController {
public:
    static void Describe(Engine::Schema<FaceBehaviourController>& schema);
    /// Throws Engine::InvalidOperation for anything but a face behaviour.
    void EnableBehaviour(PuppetBehaviour& behaviour) override;
};

}  // namespace Pudlet::BabyPuppet
