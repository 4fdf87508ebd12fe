#pragma once

#include <map>
#include <memory>
#include <vector>

#include "pudlet/puppet/base_controller.h"
#include "pudlet/puppet/puppet_observers.h"
#include "pudlet/puppet/puppet_types.h"

namespace Pudlet::BabyPuppet {

class FaceAudioAnimator;
class FacePartAnimator;

/// Moves the face from one expression to the next: every part plays the old one out, then every part plays the
/// new one in (and loops, for looping expressions). Counts updates; the active face behaviour steps it.
class FaceAnimator final : public BaseController, public IFacePartAnimatorObserver {
public:
    static void Describe(Engine::Schema<FaceAnimator>& schema);

    FaceExpression* Expression() const { return m_Expression.get(); }
    const std::shared_ptr<FaceExpression>& SharedExpression() const { return m_Expression; }
    void SetExpression(std::shared_ptr<FaceExpression> expression);
    bool IsLocked() const { return m_IsLocked; }

    /// Every part, then the voice.
    void ApplyUpdate() override;
    bool IsPlaying();
    bool IsPlayingIn();
    bool IsPlayingOut();
    /// The part's socket displacement now, or zero when the face has no animator for it.
    Engine::Vector2 GetSocketDisplacement(FacePartKey key);
    void AddObserver(IFaceAnimatorObserver* observer);
    void RemoveObserver(IFaceAnimatorObserver* observer);

    FaceAudioAnimator* AudioAnimator();
    const std::vector<FacePartAnimator*>& Animators();
    FacePartAnimator* LastAnimator();
    FacePartAnimator* GetAnimator(FacePartKey key);

    void OnFacePartAnimatorDidFinishOut(FacePartAnimator& animator) override;
    void OnFacePartAnimatorDidFinishIn(FacePartAnimator& animator) override;

private:
    void OnStart() override;
    void ApplyExpression(const std::shared_ptr<FaceExpression>& expression);
    template <class Call>
    void Notify(Call call);
    bool AnyInState(FacePartAnimatorState state);

    bool m_IsLocked = false;
    Engine::Ref<FaceAudioAnimator> m_AudioAnimator;
    std::vector<FacePartAnimator*> m_Animators;  // below the face; they die with it
    std::map<FacePartKey, FacePartAnimator*> m_AnimatorsByKey;
    bool m_AnimatorsGathered = false;
    std::shared_ptr<FaceExpression> m_Expression;
    std::vector<Engine::Ref<IFaceAnimatorObserver>> m_Observers;
};

}  // namespace Pudlet::BabyPuppet
