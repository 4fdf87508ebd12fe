#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_behaviour_controller.h"
#include "pudlet/puppet/puppet_observers.h"
#include "pudlet/puppet/puppet_types.h"

namespace KavoDebug {
class DebugOnGUIClient;
}

namespace Pudlet::BabyPuppet {

class BodyAnimator;
class BodyBehaviourController;
class BodyPart;
class Face;
class FaceAnimator;
class FaceBehaviourController;
class LookController;
class PuppetBehaviour;
class PuppetBehaviourController;
class PullBodyPartController;
class PullController;
class PullTorsoController;
class Torso;

/// The root of one baby in an activity scene. Its parts, face, animators, registries and controllers are
/// components below it, found on first use; it drives them all from its own update, in a fixed order, and it is
/// the one surface through which the activities steer the baby.
class Puppet final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Puppet>& schema);

    static constexpr int MoodCount = MOOD_COUNT;

    // Editor settings; activities also write the mood and the panic level directly.
    bool ShowDebug = false;
    MoodKey Mood = MoodKey::VeryLow;
    float PanicLevel = 0;           // 0 to 1, clamped at the start of every update
    float TargetDistanceLimit = 0;  // units from the torso tip

    BodyAnimator* GetBodyAnimator();
    FaceAnimator* GetFaceAnimator();
    BodyBehaviourController* GetBodyBehaviourController();
    FaceBehaviourController* GetFaceBehaviourController();
    LookController* GetLookController();
    PullController* GetPullController();
    PullTorsoController* GetPullTorsoController();
    PullBodyPartController* GetPullBodyPartController();
    Torso* GetTorso();
    Face* GetFace();
    Engine::Node& Transform() const { return GetNode(); }
    PuppetBehaviour* BodyBehaviour();
    PuppetBehaviour* FaceBehaviour();
    FaceExpression* GetFaceExpression();
    /// Every body part, torso included, depth first; gathered once.
    const std::vector<BodyPart*>& BodyParts();
    const std::map<BodyPartKey, BodyPart*>& BodyPartsByKey();
    /// The part of that key, or nullptr.
    BodyPart* GetBodyPart(BodyPartKey key);
    std::vector<IPuppetObserver*> Observers() const;

    Engine::Node* Target() const { return m_Target.Get(); }
    void SetTarget(Engine::Node* target) { m_Target = target; }

    void SetBodyBehaviour(const std::string& name);
    void SetFaceBehaviour(const std::string& name);
    template <class T>
    void SetBodyBehaviour() {
        SetBodyBehaviourOfType(typeid(T));
    }
    template <class T>
    void SetFaceBehaviour() {
        SetFaceBehaviourOfType(typeid(T));
    }
    void SetBodyBehaviourOfType(const std::type_info& type);
    void SetFaceBehaviourOfType(const std::type_info& type);

    void AddObserver(IPuppetObserver* observer);
    void RemoveObserver(IPuppetObserver* observer);
    /// Calls every observer of a snapshot of the list, so that observers may come and go meanwhile.
    template <class Call>
    void NotifyObservers(Call call) {
        for (IPuppetObserver* observer : Observers())
            call(*observer);
    }

    void SetMood(int value);
    void SetMood(MoodKey value) { SetMood(static_cast<int>(value)); }
    void ShiftMood(int amount);
    void ShiftMood();
    void ApplyMoodChange(MoodChange change);
    void SetRandomPolarMood();
    void SetRandomMood();
    void SetRandomMood(MoodKey min, MoodKey max);
    void FlipMood();
    void ClampMood(MoodKey min, MoodKey max);

    /// Which face parts each baby has.
    static bool PuppetHasFacePart(BabyName name, FacePartKey key);

    BodyBehaviourController* EditorBodyBehaviours() const { return m_BodyBehaviours.Get(); }
    void SetEditorBodyBehaviours(BodyBehaviourController* registry) { m_BodyBehaviours = registry; }
    FaceBehaviourController* EditorFaceBehaviours() const { return m_FaceBehaviours.Get(); }
    void SetEditorFaceBehaviours(FaceBehaviourController* registry) { m_FaceBehaviours = registry; }

    /// The text of the developer window.
    std::string DebugText();

private:
    void OnStart() override;
    void OnUpdate() override;

    template <class Registry>
    Registry* FindRegistry(Engine::Ref<Registry>& cache, Engine::Ref<Registry>& editorSet);
    void DrawDebug();

    Engine::Ref<Engine::Node> m_Target;
    Engine::Ref<BodyBehaviourController> m_BodyBehaviours;  // editor-set replacements
    Engine::Ref<FaceBehaviourController> m_FaceBehaviours;

    Engine::Ref<BodyAnimator> m_BodyAnimator;
    Engine::Ref<FaceAnimator> m_FaceAnimator;
    Engine::Ref<BodyBehaviourController> m_BodyBehaviourController;
    Engine::Ref<FaceBehaviourController> m_FaceBehaviourController;
    Engine::Ref<LookController> m_LookController;
    Engine::Ref<PullController> m_PullController;
    Engine::Ref<PullTorsoController> m_PullTorsoController;
    Engine::Ref<PullBodyPartController> m_PullBodyPartController;
    Engine::Ref<Torso> m_Torso;
    Engine::Ref<Face> m_Face;
    std::vector<BodyPart*> m_BodyParts;
    std::map<BodyPartKey, BodyPart*> m_BodyPartsByKey;
    bool m_BodyPartsGathered = false;
    std::vector<Engine::Ref<IPuppetObserver>> m_Observers;
    std::shared_ptr<KavoDebug::DebugOnGUIClient> m_DebugClient;
};

}  // namespace Pudlet::BabyPuppet
