#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_observers.h"
#include "pudlet/puppet/puppet_types.h"

namespace KavoMesh {
class MarkerAnimation;
class MeshAnimation;
class MeshAnimationSource;
class MeshAnimator;
}  // namespace KavoMesh

namespace Pudlet::BabyPuppet {

class BezierPath;
class Face;
class FacePart;
class FacePartSocket;
struct FacePartAnimation;

/// Updates each frame of an animation is held for: round(target / fps), halves to even. A frame-rate target of
/// none (-1) counts as 60, and a frame is always held at least once, so that progress stays finite.
int UpdatesPerAnimationFrame(int framesPerSecond);

/// Plays one face part's in, loop and out animations by counting updates, and moves the part's socket along the
/// marker motion recorded with each.
class FacePartAnimator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FacePartAnimator>& schema);

    FacePartAnimatorState State() const { return m_State; }
    IFacePartAnimatorObserver* Observer() const { return m_Observer.Get(); }
    void SetObserver(IFacePartAnimatorObserver* observer) { m_Observer = observer; }
    int FramesBetweenJump() const { return m_FramesBetweenJump; }
    int FramesUntilJump() const { return m_FramesUntilJump; }

    FacePartAnimation* GetFacePartAnimation() const { return m_FacePartAnimation; }
    /// Stores the part's animations of an expression that it keeps alive, without playing.
    void SetFacePartAnimationDirect(FacePartAnimation* animation, std::shared_ptr<void> owner);
    /// Stores them and plays in.
    void SetFacePartAnimation(FacePartAnimation* animation, std::shared_ptr<void> owner);

    void PlayIn();
    void PlayLoop();
    void PlayOut();
    void UpdatePlayback();
    void ApplyUpdate() { UpdatePlayback(); }
    void OnDidFinishIn();
    void OnDidFinishOut();
    void PlayLoopAnimation() { PlayLoop(); }
    void OnDidFinishLoop() { PlayLoop(); }
    void PlayOutAnimation() { PlayOut(); }
    void SkipOutAnimation() { OnDidFinishOut(); }

    bool IsPlaying() const;
    FacePartKey Key();
    FacePartSocket* Socket();
    Face* GetFace();
    FacePart* GetFacePart();
    KavoMesh::MeshAnimator* MeshAnimator();
    KavoMesh::MeshAnimationSource* MeshAnimationSource();
    /// The animation the source holds.
    KavoMesh::MeshAnimation* MeshAnimation();
    void SetMeshAnimation(const std::shared_ptr<KavoMesh::MeshAnimation>& animation);

    KavoMesh::MeshAnimation* GetMeshAnimation(FacePartAnimationKey key) const;
    KavoMesh::MarkerAnimation* GetMarkerAnimation(FacePartAnimationKey key) const;
    const BezierPath* GetMarkerBezier(FacePartAnimationKey key) const;
    /// What belongs to the animation being shown.
    KavoMesh::MarkerAnimation* GetMarkerAnimation() const;
    const BezierPath* GetCurrentMarkerBezier() const;
    /// 0 when an animation has just been shown, rising by one update's share, below 1 at its last update.
    float Progress() const;
    Engine::Vector2 GetCurrentSocketDisplacement();
    Engine::Vector2 SocketDisplacement() { return GetCurrentSocketDisplacement(); }
    Engine::Vector2 GetSocketDisplacement() { return GetCurrentSocketDisplacement(); }
    Engine::Vector2 MarkerToSocketPosition(Engine::Vector2 markerPoint);

private:
    bool IsShowing(const KavoMesh::MeshAnimation* animation);
    void AnimateSocket();
    /// Which of in, loop and out the source now shows, if any.
    int ShownKey() const;

    FacePartAnimatorState m_State = FacePartAnimatorState::None;
    Engine::Ref<IFacePartAnimatorObserver> m_Observer;
    int m_FramesBetweenJump = 1;
    int m_FramesUntilJump = 1;
    float m_FramesTotalInverse = 0;
    FacePartAnimation* m_FacePartAnimation = nullptr;
    std::shared_ptr<void> m_FacePartAnimationOwner;  // the expression holding it
    Engine::Ref<Face> m_Face;
    Engine::Ref<FacePart> m_FacePart;
    Engine::Ref<KavoMesh::MeshAnimator> m_MeshAnimator;
    Engine::Ref<KavoMesh::MeshAnimationSource> m_MeshAnimationSource;
};

}  // namespace Pudlet::BabyPuppet
