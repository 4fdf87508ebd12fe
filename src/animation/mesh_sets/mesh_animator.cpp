/*
 * Turns elapsed time into a frame number and hands that frame's mesh to the node's renderer.
 * OnUpdate feeds Step, which moves m_CurrentFrame on one frame at a time; Play, Stop and Jump
 * change the same state from outside. The frame number runs on over the passes of a finite loop,
 * while CurrentIndex folds it back to a mesh. Load goes through a shared operation, and its
 * routine LoadAsync stores the result in m_Animation, on which playback rests.
 */
#include "animation/mesh_sets/mesh_animator.h"

#include <algorithm>
#include <cmath>

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_animator_crop_mediator.h"
#include "animation/mesh_sets/mesh_animator_delegate.h"
#include "animation/mesh_sets/mesh_asset.h"
#include "animation/mesh_sets/mesh_load_operation.h"
#include "animation/mesh_sets/mesh_loader.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoEngine {

ENGINE_REGISTER(MeshAnimator, "KavoEngine.MeshAnimator");

void MeshAnimator::Describe(Engine::Schema<MeshAnimator>& schema) {
    schema.Field("_animationAsset", &MeshAnimator::m_AnimationAsset);
    schema.Field("_animationAssetPath", &MeshAnimator::m_AnimationAssetPath);
    schema.Field("_animationAssetGuid", &MeshAnimator::m_AnimationAssetGuid);
    schema.Field("_autoPlay", &MeshAnimator::m_AutoPlay);
    schema.Field("_defaultFrame", &MeshAnimator::m_DefaultFrame);
    schema.Field("_delegate", &MeshAnimator::m_Delegate);
    schema.Field("_isAsync", &MeshAnimator::m_IsAsync);
    schema.Field("_loop", &MeshAnimator::m_Loop);
    // Play and Stop are overloaded, so the casts pick the forms without arguments.
    schema.Operation("Play", static_cast<void (MeshAnimator::*)()>(&MeshAnimator::Play));
    schema.Operation("Stop", static_cast<void (MeshAnimator::*)()>(&MeshAnimator::Stop));
    schema.Operation("Jump", &MeshAnimator::Jump);
}

MeshAnimator::MeshAnimator() = default;
// Defined here, where the crop mediator is a complete type, because the unique_ptr member has to
// delete it.
MeshAnimator::~MeshAnimator() = default;

std::shared_ptr<Engine::Material> MeshAnimator::DefaultMaterial() {
    // Held weakly, so that no GPU object outlives the animators that draw with it.
    static std::weak_ptr<Engine::Material> s_Material;
    std::shared_ptr<Engine::Material> material = s_Material.lock();
    if (!material) {
        material = std::make_shared<Engine::Material>(Engine::Shader::Find("Kavo Kavo/Core/Vertex Color Opaque"));
        material->SetName("Default");
        s_Material = material;
    }
    return material;
}

// Properties

IMeshAnimatorDelegate* MeshAnimator::Delegate() const {
    return dynamic_cast<IMeshAnimatorDelegate*>(m_Delegate.Get());
}

void MeshAnimator::SetDelegate(IMeshAnimatorDelegate* receiver) {
    // A receiver that is not a component casts to null, which also drops the delegate held before.
    m_Delegate = dynamic_cast<Engine::Component*>(receiver);
}

void MeshAnimator::SetLoop(int loop) {
    m_Loop = std::max(loop, -1);
}

bool MeshAnimator::IsLoaded() const {
    // An animation with no meshes counts as not loaded; CurrentIndex and ClampFrame rely on this
    // to keep from dividing by zero.
    return m_Animation && !m_Animation->Meshes().empty();
}

int MeshAnimator::LastIndex() const {
    return IsLoaded() ? static_cast<int>(m_Animation->Meshes().size()) - 1 : 0;
}

int MeshAnimator::LastFrame() const {
    if (!IsLoaded())
        return 0;
    int count = static_cast<int>(m_Animation->Meshes().size());
    if (m_Loop <= 0)
        return count - 1;
    // With 10 meshes and a loop of 2 there are three passes, so the last frame is 3 * 10 - 1 = 29.
    return (m_Loop + 1) * count - 1;
}

int MeshAnimator::CurrentIndex() const {
    if (!IsLoaded())
        return 0;
    return m_CurrentFrame % static_cast<int>(m_Animation->Meshes().size());
}

MeshAsset* MeshAnimator::SharedMesh() const {
    return IsLoaded() ? m_Animation->Meshes()[static_cast<size_t>(CurrentIndex())].get() : nullptr;
}

float MeshAnimator::Duration() const {
    return m_Animation ? m_Animation->Duration() : -1.0f;
}

float MeshAnimator::Progress() const {
    float duration = Duration();
    // Written as a negated test so that a NaN duration is turned away too.
    if (!m_Animation || !(duration > 0))
        return 0;
    int last = LastIndex();
    // A single frame has no share of a pass to show; only the time term counts.
    float ratio = last == 0 ? 0.0f : static_cast<float>(CurrentIndex()) / static_cast<float>(last);
    return std::clamp(ratio + m_AccumulatedTime / duration, 0.0f, 1.0f);
}

Engine::Bounds MeshAnimator::Bounds() const {
    Engine::MeshRenderer* renderer = Renderer();
    return renderer ? renderer->WorldBounds() : Engine::Bounds{};
}

Engine::Bounds MeshAnimator::Crop() {
    if (!m_CropMediator)
        m_CropMediator = std::make_unique<MeshAnimatorCropMediator>(*this);
    return m_CropMediator->Update();
}

int MeshAnimator::ClampFrame(int frame) const {
    if (!IsLoaded())
        return 0;
    // Frames count from the first; nothing lies before it.
    frame = std::max(frame, 0);
    // With 10 meshes, frame 12 becomes 9 for a loop of 0, stays 12 for a loop of 2 and wraps to 2
    // for an endless loop.
    if (m_Loop >= 0)
        return std::min(frame, LastFrame());
    return frame % static_cast<int>(m_Animation->Meshes().size());
}

Engine::MeshRenderer* MeshAnimator::Renderer() const {
    if (!m_MeshRenderer)
        m_MeshRenderer = GetComponent<Engine::MeshRenderer>();
    return m_MeshRenderer.Get();
}

void MeshAnimator::ShowCurrentMesh() {
    if (Engine::MeshRenderer* renderer = Renderer())
        renderer->SetMesh(MeshAsset::ToMesh(SharedMesh()));
}

// Playback

void MeshAnimator::Play() {
    if (m_IsPlaying)
        return;
    m_AccumulatedTime = 0;
    m_IsComplete = false;
    m_IsPlaying = true;
    // Starting on the last frame rewinds to 0; otherwise playback goes on where it stood. Jump
    // tells the delegate nothing, hence the separate frame call below for the starting frame.
    Jump(m_CurrentFrame == LastFrame() ? 0 : m_CurrentFrame);
    if (IMeshAnimatorDelegate* receiver = Delegate()) {
        receiver->OnMeshAnimatorPlay(*this);
        receiver->OnMeshAnimatorFrame(*this);
    }
}

void MeshAnimator::Play(int frame) {
    Jump(frame);
    Play();
}

void MeshAnimator::Stop() {
    if (!m_IsPlaying)
        return;
    m_AccumulatedTime = 0;
    m_IsPlaying = false;
    if (IMeshAnimatorDelegate* receiver = Delegate())
        receiver->OnMeshAnimatorStop(*this);
}

void MeshAnimator::Stop(int frame) {
    // Stopping first lets the delegate still see the frame on which playback ended.
    Stop();
    Jump(frame);
}

void MeshAnimator::Jump(int frame) {
    if (!m_Animation) {
        if (Engine::MeshRenderer* renderer = Renderer())
            renderer->SetMesh(nullptr);
        return;
    }
    m_AccumulatedTime = 0;
    m_CurrentFrame = ClampFrame(frame);
    ShowCurrentMesh();
}

void MeshAnimator::Step(float seconds) {
    Engine::MeshRenderer* renderer = Renderer();
    float interval = IsLoaded() ? m_Animation->Interval() : 0.0f;
    // A duration of 0 or less gives no meaningful count: such an animation holds its frame.
    if (!m_IsPlaying || !IsLoaded() || m_Animation->Meshes().size() == 1 || (renderer && !renderer->Enabled()) ||
        !(interval > 0)) {
        // Time is dropped while frames are held, so re-enabling the renderer does not release a
        // burst of overdue frames. A node with no renderer at all still advances and reports its
        // frames.
        m_AccumulatedTime = 0;
        return;
    }
    m_AccumulatedTime += seconds;
    // With an interval of 0.04 s, 0.03 s left over and a step of 0.06 s, 0.09 / 0.04 gives 2
    // frames and 0.01 s is carried on.
    int count = static_cast<int>(std::floor(m_AccumulatedTime / interval));
    for (int i = 0; i < count; ++i) {
        // Tested before advancing, so the last frame is held for a full interval before playback
        // ends.
        if (m_Loop >= 0 && m_CurrentFrame == LastFrame()) {
            // Set before Stop, so that the delegate can tell a finished run from an interrupted
            // one.
            m_IsComplete = true;
            Stop();
            break;
        }
        m_CurrentFrame = ClampFrame(m_CurrentFrame + 1);
        ShowCurrentMesh();
        if (IMeshAnimatorDelegate* receiver = Delegate())
            receiver->OnMeshAnimatorFrame(*this);
    }
    m_AccumulatedTime -= interval * static_cast<float>(count);
}

// Loading

Engine::RoutineHandle MeshAnimator::Load(int priority) {
    MeshLoader* loader = MeshLoader::Instance();
    if (!loader || !m_IsAsync || IsLoaded() || m_AnimationAssetGuid.empty())
        return {};
    std::shared_ptr<MeshLoadOperation> operation = loader->Load(m_AnimationAssetGuid, priority);
    // A repeat call still passes its priority to the loader, but the operation already held stays
    // the one waited on.
    if (!m_LoadOperation)
        m_LoadOperation = std::move(operation);
    if (!m_IsLoading) {
        // Raised before the routine starts, because LoadAsync lowers it at its end; raising it
        // afterwards could undo that.
        m_IsLoading = true;
        m_LoadRoutine = StartRoutine(LoadAsync());
        // Refused on an inactive node: nothing is loading then.
        if (!m_LoadRoutine)
            m_IsLoading = false;
    }
    return m_LoadOperation->Wait();
}

Engine::Routine MeshAnimator::LoadAsync() {
    if (m_LoadOperation) {
        Engine::RoutineHandle wait = m_LoadOperation->Wait();
        co_await wait;
    }
    // Read again: an unload meanwhile leaves no operation.
    const MeshLoadOperation* operation = m_LoadOperation.get();
    bool loaded = operation && operation->State() == MeshLoadOperationState::Done;
    m_Animation = loaded ? operation->Asset() : nullptr;
    m_IsLoading = false;
}

void MeshAnimator::Unload() {
    if (!m_IsAsync)
        return;
    // The animator lets go of the asset before the operation, whose destructor asks for unused
    // assets to be unloaded.
    m_Animation.reset();
    if (Engine::MeshRenderer* renderer = Renderer())
        renderer->SetMesh(nullptr);
    m_LoadOperation.reset();
    m_IsLoading = false;
}

// Lifecycle

void MeshAnimator::OnWake() {
    Engine::MeshRenderer* renderer = Renderer();
    if (renderer && (!renderer->SharedMaterial() || !renderer->SharedMaterial()->GetShader()))
        renderer->SetSharedMaterial(DefaultMaterial());
    if (!Delegate())
        SetDelegate(GetComponent<IMeshAnimatorDelegate>());
    // An animation set beforehand wins over the stored asset.
    if (!m_Animation && m_AnimationAsset) {
        m_Animation = m_AnimationAsset;
        m_Animation->SetPath(m_AnimationAssetPath);
    }
    Jump(m_DefaultFrame);
}

void MeshAnimator::OnStart() {
    if (m_AutoPlay)
        Play();
}

void MeshAnimator::OnUpdate() {
    Step(Engine::Time::DeltaTime());
}

// Disabling only the component leaves a running load alone. The operation is kept in both cases,
// so the next Load waits on the same one.
void MeshAnimator::OnDisable() {
    // Deactivation ends the load routine with the node's others; a later Load must be free to start another.
    if (!GetNode().ActiveInHierarchy() && m_IsLoading) {
        StopRoutine(m_LoadRoutine);
        m_IsLoading = false;
    }
}

}  // namespace KavoEngine
