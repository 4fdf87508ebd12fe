#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/proximity_audio_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/face/face.h"

namespace KavoPlayset::Rigs::Behaviours {

/// Shows one of its expressions on a face while its state is current: the old expression for the first half of
/// the face's transition time, the transition expression for the second half, then its own.
class FaceBehaviour final : public Engine::Component, public IRigBehaviour, public ISerializeFace {
public:
    enum class FaceExpressionMode : int { Cycle = 0, Random = 1 };

    static void Describe(Engine::Schema<FaceBehaviour>& schema);

    void Activate() override;
    /// The face keeps showing what it shows.
    void Deactivate() override { m_Expression.reset(); }
    void UpdateBehaviour() override { UpdateFaceExpression(); }
    void UpdateFaceExpression();
    /// The next expression by the mode; none for an empty list.
    std::shared_ptr<FaceExpression> GetExpressionFromList();

    Rigs::Face* Face() const { return m_Face.Get(); }
    void SetFace(Rigs::Face* face) { m_Face = face; }
    FaceExpressionMode ExpressionMode() const { return m_ExpressionMode; }
    void SetExpressionMode(FaceExpressionMode mode) { m_ExpressionMode = mode; }
    bool IgnoreAudio() const { return m_IgnoreAudio; }
    void SetIgnoreAudio(bool ignore) { m_IgnoreAudio = ignore; }
    std::vector<std::shared_ptr<FaceExpression>>& Expressions() { return m_Expressions; }
    /// The expression this behaviour shows; none while inactive. Set before activation, it is shown instead of
    /// one from the list.
    const std::shared_ptr<FaceExpression>& Expression() const { return m_Expression; }
    void SetExpression(std::shared_ptr<FaceExpression> expression) { m_Expression = std::move(expression); }
    int ExpressionIndex() const { return m_ExpressionIndex; }
    void SetExpressionIndex(int index) { m_ExpressionIndex = index; }
    /// Fixed-step time of the latest activation.
    float TimeActivated() const { return m_TimeActivated; }
    void SetTimeActivated(float seconds) { m_TimeActivated = seconds; }
    float TimeSinceActivated() const;

private:
    Engine::Ref<Rigs::Face> m_Face;
    FaceExpressionMode m_ExpressionMode = FaceExpressionMode::Cycle;
    bool m_IgnoreAudio = false;  // show expressions without their voice-overs
    std::vector<std::shared_ptr<FaceExpression>> m_Expressions;
    std::shared_ptr<FaceExpression> m_Expression;
    int m_ExpressionIndex = 0;
    float m_TimeActivated = 0;  // seconds of fixed-step time
};

/// Plays the voice-over of its face behaviour's expression while the state is current, mixed by distance. A face
/// behaviour activated after it in the same state has no expression yet, so it stays silent then.
class FaceAudioBehaviour final : public MixedAudioBehaviour {
public:
    static void Describe(Engine::Schema<FaceAudioBehaviour>& schema);

    Behaviours::FaceBehaviour* FaceBehaviour() const { return m_FaceBehaviour.Get(); }
    void SetFaceBehaviour(Behaviours::FaceBehaviour* behaviour) { m_FaceBehaviour = behaviour; }

private:
    bool StartAudio() override;

    Engine::Ref<Behaviours::FaceBehaviour> m_FaceBehaviour;
};

}  // namespace KavoPlayset::Rigs::Behaviours

ENGINE_ENUM(KavoPlayset::Rigs::Behaviours::FaceBehaviour::FaceExpressionMode,
            {{"Cycle", KavoPlayset::Rigs::Behaviours::FaceBehaviour::FaceExpressionMode::Cycle},
             {"Random", KavoPlayset::Rigs::Behaviours::FaceBehaviour::FaceExpressionMode::Random}});
