/*
 * Plays a face part's in, loop and out mesh animations by counting updates instead of elapsed
 * time, and poses the part's socket to match the frame shown. Showing an animation hands it to the
 * mesh source, restarts the countdown and rewinds the mesh animator; later updates count down,
 * then advance one frame or end the run. In and out end by telling the observer, while a loop
 * starts itself again. Marker data is found by comparing the source's current mesh with the part's
 * own animations, so the source has to change before the socket is posed.
 */
#include "pudlet/puppet/face/face_part_animator.h"

#include <algorithm>
#include <cmath>

#include "animation/mesh/marker_animation.h"
#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animator.h"
#include "platform/core/time.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/bezier_path.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::BabyPuppet {

constexpr int DEFAULT_FRAME_RATE = 60;
// Compared with a squared length, so a skew shorter than about 0.00001 counts as none.
constexpr float ZERO_SKEW = 1e-10f;

ENGINE_REGISTER(FacePartAnimator, "Pudlet.BabyPuppet.FacePartAnimator");

int UpdatesPerAnimationFrame(int framesPerSecond) {
    int target = Engine::Time::TargetFrameRate();
    if (target <= 0)
        target = DEFAULT_FRAME_RATE;
    if (framesPerSecond <= 0)
        return 1;
    // With a target of 60, 24 fps gives 2.5, which rounds to 2, and 120 fps gives 0.5, which
    // rounds to 0 and is raised to 1 below.
    float updates = std::nearbyint(static_cast<float>(target) / static_cast<float>(framesPerSecond));
    return std::max(1, static_cast<int>(updates));
}

void FacePartAnimator::Describe(Engine::Schema<FacePartAnimator>&) {}

Face* FacePartAnimator::GetFace() {
    return CachedInParent(m_Face, GetNode());
}

FacePart* FacePartAnimator::GetFacePart() {
    return Engine::CachedOnNode(m_FacePart, GetNode());
}

KavoMesh::MeshAnimator* FacePartAnimator::MeshAnimator() {
    return Engine::CachedOnNode(m_MeshAnimator, GetNode());
}

KavoMesh::MeshAnimationSource* FacePartAnimator::MeshAnimationSource() {
    return Engine::CachedOnNode(m_MeshAnimationSource, GetNode());
}

KavoMesh::MeshAnimation* FacePartAnimator::MeshAnimation() {
    KavoMesh::MeshAnimationSource* source = MeshAnimationSource();
    return source ? source->Animation().get() : nullptr;
}

// Without a part the answer is EarLeft, which a caller cannot tell from a real left ear.
FacePartKey FacePartAnimator::Key() {
    FacePart* part = GetFacePart();
    return part ? part->Key() : FacePartKey::EarLeft;
}

FacePartSocket* FacePartAnimator::Socket() {
    FacePart* part = GetFacePart();
    return part ? part->Socket() : nullptr;
}

bool FacePartAnimator::IsPlaying() const {
    return m_State == FacePartAnimatorState::PlayingIn || m_State == FacePartAnimatorState::Looping ||
           m_State == FacePartAnimatorState::PlayingOut;
}

void FacePartAnimator::SetFacePartAnimationDirect(FacePartAnimation* animation, std::shared_ptr<void> owner) {
    m_FacePartAnimation = animation;
    // The animation is a raw pointer into something the owner keeps alive, so the two are replaced
    // together, and a null animation also lets go of the owner.
    m_FacePartAnimationOwner = animation ? std::move(owner) : nullptr;
}

void FacePartAnimator::SetFacePartAnimation(FacePartAnimation* animation, std::shared_ptr<void> owner) {
    SetFacePartAnimationDirect(animation, std::move(owner));
    PlayIn();
}

KavoMesh::MeshAnimation* FacePartAnimator::GetMeshAnimation(FacePartAnimationKey key) const {
    return m_FacePartAnimation ? m_FacePartAnimation->GetMeshAnimation(key) : nullptr;
}

KavoMesh::MarkerAnimation* FacePartAnimator::GetMarkerAnimation(FacePartAnimationKey key) const {
    return m_FacePartAnimation ? m_FacePartAnimation->GetMarkerAnimation(key) : nullptr;
}

const BezierPath* FacePartAnimator::GetMarkerBezier(FacePartAnimationKey key) const {
    return m_FacePartAnimation ? m_FacePartAnimation->GetMarkerBezier(key) : nullptr;
}

// Matches by pointer, so a mesh used under two keys is reported as the lower one. It reads the
// cached source without looking it up, and returns -1 until MeshAnimationSource() has filled that
// cache.
int FacePartAnimator::ShownKey() const {
    if (!m_FacePartAnimation || !m_MeshAnimationSource)
        return -1;
    const KavoMesh::MeshAnimation* shown = m_MeshAnimationSource->Animation().get();
    if (!shown)
        return -1;
    for (int key = 0; key < FACE_PART_ANIMATION_COUNT; ++key)
        if (m_FacePartAnimation->GetMeshAnimation(static_cast<FacePartAnimationKey>(key)) == shown)
            return key;
    return -1;
}

KavoMesh::MarkerAnimation* FacePartAnimator::GetMarkerAnimation() const {
    int key = ShownKey();
    return key < 0 ? nullptr : GetMarkerAnimation(static_cast<FacePartAnimationKey>(key));
}

const BezierPath* FacePartAnimator::GetCurrentMarkerBezier() const {
    int key = ShownKey();
    return key < 0 ? nullptr : GetMarkerBezier(static_cast<FacePartAnimationKey>(key));
}

bool FacePartAnimator::IsShowing(const KavoMesh::MeshAnimation* animation) {
    return animation && MeshAnimation() == animation;
}

void FacePartAnimator::SetMeshAnimation(const std::shared_ptr<KavoMesh::MeshAnimation>& animation) {
    if (KavoMesh::MeshAnimationSource* source = MeshAnimationSource())
        source->SetAnimation(animation);
    int frames = animation ? static_cast<int>(animation->FrameCount()) : 0;
    // Both counters start equal, which makes Progress() begin at 0. Ten frames at 30 fps with a
    // target of 60 are held 2 updates each, so one update is worth 1/20.
    m_FramesBetweenJump = m_FramesUntilJump = UpdatesPerAnimationFrame(animation ? animation->FramesPerSecond() : 0);
    // An empty or null animation gets a share of 0, which avoids dividing by zero and pins
    // progress at 0.
    m_FramesTotalInverse = frames > 0 ? 1.0f / static_cast<float>(m_FramesBetweenJump * frames) : 0.0f;
    if (KavoMesh::MeshAnimator* animator = MeshAnimator())
        animator->Jump(0);
    // Comes last because the marker is picked by the source's new animation and the animator's
    // rewound index.
    AnimateSocket();
}

void FacePartAnimator::PlayIn() {
    KavoMesh::MeshAnimation* in = GetMeshAnimation(FacePartAnimationKey::In);
    // With nothing to play, or when already in, the finish is reported at once, so an observer
    // waiting for it still gets its call.
    if (!in || m_State == FacePartAnimatorState::In) {
        OnDidFinishIn();
        return;
    }
    // A repeated request while this mesh is showing neither rewinds it nor notifies anyone.
    if (IsShowing(in))
        return;
    m_State = FacePartAnimatorState::PlayingIn;
    SetMeshAnimation(m_FacePartAnimation->GetSharedMeshAnimation(FacePartAnimationKey::In));
}

void FacePartAnimator::PlayOut() {
    KavoMesh::MeshAnimation* out = GetMeshAnimation(FacePartAnimationKey::Out);
    if (!out || m_State == FacePartAnimatorState::Out) {
        OnDidFinishOut();
        return;
    }
    if (IsShowing(out))
        return;
    m_State = FacePartAnimatorState::PlayingOut;
    SetMeshAnimation(m_FacePartAnimation->GetSharedMeshAnimation(FacePartAnimationKey::Out));
}

void FacePartAnimator::PlayLoop() {
    if (!GetMeshAnimation(FacePartAnimationKey::Loop))
        return;
    // There is no check for a loop already showing, because UpdatePlayback() calls this to rewind
    // the loop at its end.
    m_State = FacePartAnimatorState::Looping;
    SetMeshAnimation(m_FacePartAnimation->GetSharedMeshAnimation(FacePartAnimationKey::Loop));
}

void FacePartAnimator::OnDidFinishIn() {
    // The state is set before the observer is called, so a PlayLoop() or PlayOut() made from the
    // callback is not overwritten afterwards.
    m_State = FacePartAnimatorState::In;
    if (IFacePartAnimatorObserver* observer = m_Observer.Get())
        observer->OnFacePartAnimatorDidFinishIn(*this);
}

void FacePartAnimator::OnDidFinishOut() {
    m_State = FacePartAnimatorState::Out;
    if (IFacePartAnimatorObserver* observer = m_Observer.Get())
        observer->OnFacePartAnimatorDidFinishOut(*this);
}

void FacePartAnimator::UpdatePlayback() {
    if (!IsPlaying())
        return;
    // The shown frame stays until its count runs out; a hold of 2 returns here once and moves on
    // at the second update.
    if (--m_FramesUntilJump > 0)
        return;
    KavoMesh::MeshAnimator* animator = MeshAnimator();
    KavoMesh::MeshAnimation* shown = MeshAnimation();
    int last = shown ? static_cast<int>(shown->FrameCount()) - 1 : 0;
    // Tested only after the countdown, so the last frame is held as long as the others. A missing
    // animator also ends the run here.
    if (!animator || animator->CurrentIndex() >= last) {
        if (m_State == FacePartAnimatorState::PlayingIn)
            OnDidFinishIn();
        else if (m_State == FacePartAnimatorState::Looping)
            PlayLoop();
        else
            OnDidFinishOut();
    } else {
        animator->Jump(animator->CurrentIndex() + 1);
        AnimateSocket();
    }
    // Read after the callbacks, since an observer or PlayLoop() may have shown an animation with a
    // different hold.
    m_FramesUntilJump = m_FramesBetweenJump;
}

float FacePartAnimator::Progress() const {
    int index = m_MeshAnimator ? m_MeshAnimator->CurrentIndex() : 0;
    // Counts the updates spent so far. With a hold of 2, index 3 and 1 update left, 2 * 4 - 1 = 7;
    // over ten frames that is 7/20.
    int counted = m_FramesBetweenJump * (index + 1) - m_FramesUntilJump;
    return m_FramesTotalInverse * static_cast<float>(counted);
}

// Goes from the marker registration node's space to world space and then into the face's local
// space, dropping depth. Without a registration node the point is taken as world space already;
// without a face it is returned unchanged.
Engine::Vector2 FacePartAnimator::MarkerToSocketPosition(Engine::Vector2 markerPoint) {
    Face* face = GetFace();
    if (!face)
        return markerPoint;
    Engine::Vector3 world{markerPoint, 0.0f};
    if (Engine::Node* registration = face->MarkerRegistration())
        world = registration->TransformPoint(world);
    return Engine::Vector2(face->Transform().InverseTransformPoint(world));
}

// Samples the smooth path at the current progress, so it varies between frame jumps, unlike the
// socket itself, which steps with the frames. It moves nothing.
Engine::Vector2 FacePartAnimator::GetCurrentSocketDisplacement() {
    const BezierPath* path = GetCurrentMarkerBezier();
    FacePartSocket* socket = Socket();
    if (!path || !socket)
        return {0.0f, 0.0f};
    Engine::Vector2 onPath = MarkerToSocketPosition(path->CalculateBezierPoint(Progress()));
    return onPath - Engine::Vector2(socket->LocalStartPosition());
}

void FacePartAnimator::AnimateSocket() {
    FacePartSocket* socket = Socket();
    if (!socket)
        return;
    KavoMesh::MarkerAnimation* marker = GetMarkerAnimation();
    // An animation without marker frames puts the socket back at rest, so it does not keep the
    // pose of the one before.
    if (!marker || marker->Frames().empty()) {
        socket->SetLocalPosition(Engine::Vector2(socket->LocalStartPosition()));
        socket->SetLocalRotation(0.0f);
        socket->SetLocalScale({1.0f, 1.0f});
    } else {
        int count = static_cast<int>(marker->Frames().size());
        // A marker track may be shorter than the mesh: with 8 marker frames, mesh index 9 uses
        // frame 7.
        int index = MeshAnimator() ? std::clamp(MeshAnimator()->CurrentIndex(), 0, count - 1) : 0;
        const KavoMesh::MarkerAnimationFrame& frame = marker->Frames()[static_cast<size_t>(index)];
        socket->SetLocalPosition(MarkerToSocketPosition(frame.Position));
        bool unskewed = glm::dot(frame.Skew, frame.Skew) < ZERO_SKEW;
        // A skewed frame takes its turn from the skew's x angle in place of the rotation.
        socket->SetLocalRotation(unskewed ? frame.Rotation : frame.Skew.x);
        socket->SetLocalScale(frame.Scale);
    }
    // The part does not read the socket by itself here; the new pose has to be pushed to it.
    if (FacePart* part = GetFacePart())
        part->ApplySocket();
}

}  // namespace Pudlet::BabyPuppet
