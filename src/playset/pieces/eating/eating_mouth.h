#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/eating/eat_observer.h"
#include "playset/pieces/eating/eating.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Pieces {

/// A creature's mouth. Open, it stands in the scene's eater map and may be fed; when it eats it tells the eat
/// observers on it and above, then sends its rig the eat reaction.
class EatingMouth final : public Engine::Component, public Eating::IEater {
public:
    static void Describe(Engine::Schema<EatingMouth>& schema);

    /// Opens the mouth: it joins the eater map, once.
    void Activate();
    /// Closes it: it leaves the map.
    void Deactivate();
    void Eat(Eating::IEdible& edible) override;
    void NotifyDidEat(Eating::IEdible& edible);

    Engine::Vector2 Position() const override;
    KavoUtils::Depth::Layer* MouthLayer() const override;
    KavoUtils::Depth::Layer* SplatLayer() const override { return m_SplatLayer.Get(); }
    void SetSplatLayer(KavoUtils::Depth::Layer* layer) { m_SplatLayer = layer; }
    Engine::Node& Transform() const { return GetNode(); }

    /// The set dispatcher when it is one, else nullptr.
    Rigs::Behaviours::IRigBehaviourMessageDispatcher* MessageDispatcher() const;
    void SetMessageDispatcher(Engine::Component* dispatcher) { m_MessageDispatcher = dispatcher; }
    /// The first dispatcher of the rig that the mouth belongs to.
    Rigs::Behaviours::IRigBehaviourMessageDispatcher* FindMessageDispatcher() const;
    const std::vector<Engine::Ref<Eating::IEatObserver>>& EatObservers();
    Eating::EaterMap* EaterMap();

private:
    void OnLoaded() override;
    /// A creature switched off or stashed while its mouth is open must not be fed.
    void OnDisable() override;

    Engine::Ref<Engine::Component> m_MessageDispatcher;
    Engine::Ref<KavoUtils::Depth::Layer> m_SplatLayer;
    mutable Engine::Ref<KavoUtils::Depth::Layer> m_MouthLayer;
    Engine::Ref<Eating::EaterMap> m_EaterMap;
    std::vector<Engine::Ref<Eating::IEatObserver>> m_EatObservers;  // on the mouth's node and above
    bool m_EatObserversFound = false;
};

/// Opens a creature's mouth when its look settles on food, and closes it when the look leaves or it has eaten.
class EatingMouthActivator final : public Engine::Component, public Rigs::Behaviours::IRigBehaviourMessageReceiver {
public:
    static void Describe(Engine::Schema<EatingMouthActivator>& schema);

    void ReceiveMessage(Rigs::Behaviours::RigBehaviourMessage& message) override;

    EatingMouth* Mouth() const { return m_Mouth.Get(); }
    void SetMouth(EatingMouth* mouth) { m_Mouth = mouth; }

private:
    Engine::Ref<EatingMouth> m_Mouth;
};

}  // namespace KavoPlayset::Pieces

namespace KavoPlayset::Spots::Splats {

/// A place that "eats" without a mouth, a depth layer where food splats: it only tells its eat observers.
class SplatEmitter final : public Engine::Component, public Eating::IEater {
public:
    static void Describe(Engine::Schema<SplatEmitter>& schema);

    void Eat(Eating::IEdible& edible) override;
    Engine::Vector2 Position() const override;
    KavoUtils::Depth::Layer* MouthLayer() const override { return Layer(); }
    KavoUtils::Depth::Layer* SplatLayer() const override { return Layer(); }
    const std::vector<Engine::Ref<Eating::IEatObserver>>& Observers();

private:
    KavoUtils::Depth::Layer* Layer() const;

    mutable Engine::Ref<KavoUtils::Depth::Layer> m_Layer;
    std::vector<Engine::Ref<Eating::IEatObserver>> m_Observers;
    bool m_ObserversFound = false;
};

}  // namespace KavoPlayset::Spots::Splats
