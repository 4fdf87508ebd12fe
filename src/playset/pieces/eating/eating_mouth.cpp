/*
 * Puts a creature's mouth in the eater map while it is open and spreads the news of a meal. The
 * activator turns rig messages into calls on the mouth: focus on an edible target opens it, while
 * defocus or the eat reaction closes it. Eat tells the observers above the mouth and then
 * dispatches that eat reaction. SplatEmitter is a second kind of eater, which tells its observers
 * and nothing else. Lookup results are kept for later calls.
 */
#include "playset/pieces/eating/eating_mouth.h"

#include "foundation/depth/layer.h"
#include "platform/scene/node.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/rigs/rig_driver.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(EatingMouth, "KavoPlayset.Pieces.EatingMouth");
ENGINE_REGISTER(EatingMouthActivator, "KavoPlayset.Pieces.EatingMouthActivator");

namespace {

// Every observer on the node and its active parents, nearest first.
std::vector<Engine::Ref<Eating::IEatObserver>> ObserversAbove(const Engine::Node& node) {
    std::vector<Engine::Ref<Eating::IEatObserver>> observers;
    for (const Engine::Node* at = &node; at; at = at->Parent()) {
        // Only this node is passed over; the climb goes on to its parents.
        if (!at->ActiveInHierarchy())
            continue;
        for (Eating::IEatObserver* observer : at->GetComponents<Eating::IEatObserver>())
            observers.emplace_back(observer);
    }
    return observers;
}

// Tells the observers still alive.
void TellObservers(const std::vector<Engine::Ref<Eating::IEatObserver>>& observers, Eating::IEater& eater,
                   Eating::IEdible& edible) {
    // An observer may destroy a later one while reacting, so each reference is checked just before
    // its own call.
    for (const auto& observer : observers)
        if (Eating::IEatObserver* alive = observer.Get())
            alive->OnDidEat(eater, edible);
}

}  // namespace

void EatingMouth::Describe(Engine::Schema<EatingMouth>& schema) {
    schema.Field("MessageDispatcher", &EatingMouth::m_MessageDispatcher);
    schema.Field("SplatLayer", &EatingMouth::m_SplatLayer);
}

// A dispatcher that is already set is kept; the search runs only when there is none.
void EatingMouth::OnLoaded() {
    // What an editor would have filled in: the rig's own dispatcher.
    if (!m_MessageDispatcher)
        m_MessageDispatcher = dynamic_cast<Engine::Component*>(FindMessageDispatcher());
}

Rigs::Behaviours::IRigBehaviourMessageDispatcher* EatingMouth::MessageDispatcher() const {
    // The field holds a plain component, so the interface has to be cast for; an empty field, or a
    // component without the interface, gives null.
    return dynamic_cast<Rigs::Behaviours::IRigBehaviourMessageDispatcher*>(m_MessageDispatcher.Get());
}

Rigs::Behaviours::IRigBehaviourMessageDispatcher* EatingMouth::FindMessageDispatcher() const {
    // Also while the creature is switched off: the loader asks before anything is active, and a creature waiting
    // in its pool is inactive too.
    Rigs::RigDriver* rig = GetNode().GetComponentInParent<Rigs::RigDriver>(true);
    // Going up to the rig first and then down finds a dispatcher on any branch of the rig, not
    // just above the mouth.
    return rig ? rig->GetNode().GetComponentInChildren<Rigs::Behaviours::IRigBehaviourMessageDispatcher>(true)
               : nullptr;
}

Eating::EaterMap* EatingMouth::EaterMap() {
    // A failed search is not remembered, so it is repeated on the next call until a map turns up.
    if (!m_EaterMap)
        m_EaterMap = GetNode().GetComponentInParent<Eating::EaterMap>();
    return m_EaterMap.Get();
}

const std::vector<Engine::Ref<Eating::IEatObserver>>& EatingMouth::EatObservers() {
    if (!m_EatObserversFound) {
        // The flag, not the list, marks the search as done, so a mouth without observers does not
        // climb again. Observers added or activated later are not picked up.
        m_EatObserversFound = true;
        m_EatObservers = ObserversAbove(GetNode());
    }
    return m_EatObservers;
}

KavoUtils::Depth::Layer* EatingMouth::MouthLayer() const {
    if (!m_MouthLayer)
        m_MouthLayer = GetNode().GetComponent<KavoUtils::Depth::Layer>();
    return m_MouthLayer.Get();
}

Engine::Vector2 EatingMouth::Position() const {
    Engine::Vector3 position = GetNode().Position();
    return {position.x, position.y};
}

void EatingMouth::Activate() {
    if (Eating::EaterMap* map = EaterMap())
        map->AddPoint(this);
}

void EatingMouth::Deactivate() {
    if (Eating::EaterMap* map = EaterMap())
        map->RemovePoint(this);
}

// A mouth switched off while open leaves the map here, without waiting for a defocus message.
void EatingMouth::OnDisable() {
    Deactivate();
}

void EatingMouth::Eat(Eating::IEdible& edible) {
    NotifyDidEat(edible);
}

void EatingMouth::NotifyDidEat(Eating::IEdible& edible) {
    Pieces::TellObservers(EatObservers(), *this, edible);
    // The eat reaction also closes the mouth, through the activator among the rig's receivers.
    if (Rigs::Behaviours::IRigBehaviourMessageDispatcher* dispatcher = MessageDispatcher()) {
        // The message lives on the stack, so a receiver must not hold on to it after the dispatch.
        Rigs::Behaviours::TriggerEatReactionMessage message(&edible);
        dispatcher->DispatchMessage(message);
    }
}

// The activator

void EatingMouthActivator::Describe(Engine::Schema<EatingMouthActivator>& schema) {
    schema.Field("Mouth", &EatingMouthActivator::m_Mouth);
}

void EatingMouthActivator::ReceiveMessage(Rigs::Behaviours::RigBehaviourMessage& message) {
    EatingMouth* mouth = m_Mouth.Get();
    if (!mouth)
        return;
    if (auto* focus = dynamic_cast<Rigs::Behaviours::LookTargetFocusMessage*>(&message)) {
        // Focus on something inedible changes nothing; it does not close a mouth that is already
        // open.
        if (Rigs::Behaviours::LookTargetFocusMessage::IsTargetEdible(focus->Target()))
            mouth->Activate();
    } else if (dynamic_cast<Rigs::Behaviours::LookTargetDefocusMessage*>(&message) ||
               dynamic_cast<Rigs::Behaviours::TriggerEatReactionMessage*>(&message)) {
        mouth->Deactivate();
    }
}

}  // namespace KavoPlayset::Pieces

namespace KavoPlayset::Spots::Splats {

ENGINE_REGISTER(SplatEmitter, "KavoPlayset.Spots.Splats.SplatEmitter");

void SplatEmitter::Describe(Engine::Schema<SplatEmitter>&) {}

KavoUtils::Depth::Layer* SplatEmitter::Layer() const {
    if (!m_Layer)
        m_Layer = GetNode().GetComponent<KavoUtils::Depth::Layer>();
    return m_Layer.Get();
}

Engine::Vector2 SplatEmitter::Position() const {
    KavoUtils::Depth::Layer* layer = Layer();
    Engine::Vector3 position = layer ? layer->GetNode().Position() : GetNode().Position();
    return {position.x, position.y};
}

const std::vector<Engine::Ref<Eating::IEatObserver>>& SplatEmitter::Observers() {
    if (!m_ObserversFound) {
        // As in EatingMouth, an empty result is final too.
        m_ObserversFound = true;
        m_Observers = Pieces::ObserversAbove(GetNode());
    }
    return m_Observers;
}

// Unlike a mouth, the emitter dispatches no rig message, so eating here triggers no eat reaction.
void SplatEmitter::Eat(Eating::IEdible& edible) {
    Pieces::TellObservers(Observers(), *this, edible);
}

}  // namespace KavoPlayset::Spots::Splats
