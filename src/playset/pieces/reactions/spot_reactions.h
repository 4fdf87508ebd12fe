#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/spots/spot_messages.h"

namespace KavoPlayset::Rigs::Bird {
class BirdWingFlapper;
}

namespace KavoPlayset::Pieces {

class TriggerRigReaction;

/// Pulls a face when the creature arrives in a spot that its routing names.
class FaceReactionOnAttach final : public Engine::Component, public Spots::ISpotMessageReceiver {
public:
    static void Describe(Engine::Schema<FaceReactionOnAttach>& schema);

    void ReceiveMessage(Spots::SpotMessage& message) override;
    void React();

    TriggerRigReaction* GetTriggerRigReaction() const { return m_TriggerRigReaction.Get(); }
    void SetTriggerRigReaction(TriggerRigReaction* trigger) { m_TriggerRigReaction = trigger; }

private:
    Engine::Ref<TriggerRigReaction> m_TriggerRigReaction;
};

/// Flaps a bird's wings while it sits in a spot that its routing names.
class FlapWhileAttached final : public Engine::Component, public Spots::ISpotMessageReceiver {
public:
    static void Describe(Engine::Schema<FlapWhileAttached>& schema);

    void ReceiveMessage(Spots::SpotMessage& message) override;
    void StartFlapping();
    void StopFlapping();

    const std::vector<Engine::Ref<Rigs::Bird::BirdWingFlapper>>& Flappers() const { return m_Flappers; }
    void SetFlappers(std::vector<Engine::Ref<Rigs::Bird::BirdWingFlapper>> flappers) {
        m_Flappers = std::move(flappers);
    }

private:
    void SetTargetAmount(float amount);

    std::vector<Engine::Ref<Rigs::Bird::BirdWingFlapper>> m_Flappers;
};

}  // namespace KavoPlayset::Pieces
