/*
 * Plays an animation by turning elapsed time into whole frame steps and handing each layer the
 * mesh of the current frame. Pull compares the source's version with the last one built and, when
 * they differ, rebuilds the layer children and re-applies the frame. Play starts a coroutine that
 * wakes once per engine frame, and its steps go through Jump, which sets the index, swaps meshes
 * and then notifies observers. m_IsPlaying is the wish to play, while m_IsStepping says that the
 * coroutine runs; disabling clears only the second, so that enabling can resume.
 */
#include "animation/mesh/mesh_animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "animation/mesh/abstract_mesh_animator_layer.h"
#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animator_canvas_layer.h"
#include "animation/mesh/mesh_animator_layer.h"
#include "animation/mesh/mesh_animator_observers.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

ENGINE_ENUM(KavoMesh::MeshAnimatorDirection, {{"Forward", KavoMesh::MeshAnimatorDirection::Forward},
                                              {"Reverse", KavoMesh::MeshAnimatorDirection::Reverse}});
ENGINE_ENUM(KavoMesh::MeshAnimatorFramerate, {{"Variable", KavoMesh::MeshAnimatorFramerate::Variable},
                                              {"Fixed", KavoMesh::MeshAnimatorFramerate::Fixed}});
ENGINE_ENUM(KavoMesh::MeshAnimatorRenderMode, {{"Auto", KavoMesh::MeshAnimatorRenderMode::Auto},
                                               {"Default", KavoMesh::MeshAnimatorRenderMode::Default},
                                               {"Canvas", KavoMesh::MeshAnimatorRenderMode::Canvas}});

namespace KavoMesh {

/// Frames per second of the frame-rate target when none is set.
constexpr float DEFAULT_TARGET_FRAME_RATE = 60.0f;

ENGINE_REGISTER(MeshAnimator, "KavoMesh.MeshAnimator");

// The layers and the version they were built for are described together, so that data whose
// version still matches the animation passes through OnWake without a rebuild. The playing and
// stepping flags and the elapsed time are left out.
void MeshAnimator::Describe(Engine::Schema<MeshAnimator>& schema) {
    schema.Field("m_AutoPlay", &MeshAnimator::m_AutoPlay);
    schema.Field("m_CurrentIndex", &MeshAnimator::m_CurrentIndex);
    schema.Field("m_Direction", &MeshAnimator::m_Direction);
    schema.Field("m_Framerate", &MeshAnimator::m_Framerate);
    schema.Field("m_IsLoop", &MeshAnimator::m_IsLoop);
    schema.Field("m_Layers", &MeshAnimator::m_Layers);
    schema.Field("m_Locked", &MeshAnimator::m_Locked);
    schema.Field("m_Version", &MeshAnimator::m_Version);
    schema.Field("m_RenderMode", &MeshAnimator::m_RenderMode);
    schema.Field("m_EnableCanvasOptimization", &MeshAnimator::m_EnableCanvasOptimization);
    schema.Field("m_RaycastTarget", &MeshAnimator::m_RaycastTarget);
    // Play, Stop and Jump are overloaded, so the cast has to pick which one is bound.
    schema.Operation("Play", static_cast<void (MeshAnimator::*)()>(&MeshAnimator::Play));
    schema.Operation("Stop", static_cast<void (MeshAnimator::*)()>(&MeshAnimator::Stop));
    schema.Operation("Jump", static_cast<void (MeshAnimator::*)(int)>(&MeshAnimator::Jump));
}

// Properties

MeshAnimation* MeshAnimator::Animation() const {
    // By index rather than through a list, so that a frame change allocates nothing.
    const Engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Engine::Component& component = node.GetComponentAt(i);
        if (component.IsMarkedForDestroy())
            continue;
        // The first live source settles the answer, even when it holds no animation; later sources
        // are not tried.
        if (auto* source = dynamic_cast<IMeshAnimatorSource*>(&component))
            return source->Animation().get();
    }
    return nullptr;
}

void MeshAnimator::SetVersion(std::optional<std::string> version) {
    if (version != m_Version)
        m_Version = std::move(version);
}

void MeshAnimator::SetCurrentIndex(int index) {
    m_CurrentIndex = Normalize(index);
}

void MeshAnimator::SetLayers(std::vector<Engine::Ref<AbstractMeshAnimatorLayer>> layers) {
    if (layers != m_Layers)
        m_Layers = std::move(layers);
}

int MeshAnimator::LastIndex() const {
    const MeshAnimation* animation = Animation();
    // Gives 0 for no animation, no frames and a single frame alike, so 0 does not prove that a
    // frame exists.
    return animation ? std::max(0, static_cast<int>(animation->FrameCount()) - 1) : 0;
}

float MeshAnimator::Duration() const {
    const MeshAnimation* animation = Animation();
    return animation ? animation->Duration() : -1.0f;
}

float MeshAnimator::Progress() const {
    float duration = Duration();
    // Written as a negation so that NaN is turned away along with zero and the -1 of a missing
    // animation.
    if (!Animation() || !(duration > 0))
        return 0;
    int last = LastIndex();
    float progress = last == 0 ? 0.0f : static_cast<float>(m_CurrentIndex) / static_cast<float>(last);
    // With 5 frames at 10 per second the duration is 0.5 s. Index 2 of last index 4 gives 0.5, and
    // 0.05 s waiting to be stepped adds 0.1, making 0.6. On the last frame the share is already 1,
    // which is why the sum is clamped.
    if (m_IsStepping)
        progress += m_ElapsedTime / duration;
    return std::clamp(progress, 0.0f, 1.0f);
}

bool MeshAnimator::IsVisible() const {
    for (const auto& layer : m_Layers)
        if (layer && layer->IsVisible())
            return true;
    return false;
}

Engine::Bounds MeshAnimator::Bounds() const {
    constexpr float INF = std::numeric_limits<float>::infinity();
    // Starts inside out, so that the first box replaces both corners. Without layers the corners
    // stay infinite, and the loop over the axes below puts them at this node's position.
    Engine::Vector2 min(INF), max(-INF);
    for (const auto& layer : m_Layers) {
        if (!layer)
            continue;  // a destroyed slot has nothing to measure
        Engine::Bounds box = layer->Bounds();
        if (box.Extents == Engine::Vector3(0.0f))
            box.Center = layer->GetNode().Position();
        min = glm::min(min, Engine::Vector2(box.Min()));
        max = glm::max(max, Engine::Vector2(box.Max()));
    }
    Engine::Vector3 origin = GetNode().Position();
    for (int axis = 0; axis < 2; ++axis) {
        if (std::isinf(min[axis]))
            min[axis] = origin[axis];
        if (std::isinf(max[axis]))
            max[axis] = origin[axis];
    }
    Engine::Bounds bounds;
    // The result is flat: only x and y are measured, and z is that of this node.
    bounds.Center = Engine::Vector3((min + max) * 0.5f, origin.z);
    bounds.Extents = Engine::Vector3((max - min) * 0.5f, 0.0f);
    return bounds;
}

bool MeshAnimator::Dirty() const {
    const MeshAnimation* animation = Animation();
    // A missing animation counts as having no version, so an animator that was built for one
    // becomes dirty when it goes away.
    return m_Version != (animation ? animation->Version() : std::nullopt);
}

// Index arithmetic

int MeshAnimator::Normalize(int index) const {
    const MeshAnimation* animation = Animation();
    if (!animation)
        return 0;
    int count = static_cast<int>(animation->FrameCount());
    // Without looping, an index past either end sticks to that end: of 5 frames, 7 becomes 4 and
    // -1 becomes 0.
    if (!m_IsLoop)
        return std::clamp(index, 0, std::max(count - 1, 0));
    // The remainder below would divide by zero, so a looping animation without frames hands the
    // index back unchanged.
    if (count == 0)
        return index;
    // The remainder keeps the sign of the index, so negatives need the count added: of 5 frames, 7
    // wraps to 2, and -1 stays -1 until 5 is added, giving 4. StepReverse relies on this to loop
    // past the first frame.
    int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

float MeshAnimator::IndexToRatio(int index) const {
    const MeshAnimation* animation = Animation();
    if (!animation || animation->FrameCount() == 0)
        return 0;
    // Divides by the frame count, not by the last index as Progress does: frame 3 of 4 gives 0.75,
    // which RatioToIndex turns back into 3.
    return std::clamp(static_cast<float>(index) / static_cast<float>(animation->FrameCount()), 0.0f, 1.0f);
}

int MeshAnimator::RatioToIndex(float ratio) const {
    const MeshAnimation* animation = Animation();
    if (!animation)
        return 0;
    float count = static_cast<float>(animation->FrameCount());
    float index = std::floor(count * ratio);
    // Catches NaN as well as negative ratios.
    if (!(index >= 0))
        return 0;
    // The limit is applied while still a float, because converting a huge or infinite value to int
    // is undefined. A ratio of 1 over 4 frames gives 4, which the second limit brings down to 3.
    return std::min(static_cast<int>(std::min(index, count)), std::max(static_cast<int>(count) - 1, 0));
}

// Playback

void MeshAnimator::Play() {
    // When already playing, nothing is rewound or announced, but the coroutine may still be
    // started below.
    if (!m_IsPlaying) {
        // Starting from the end of the chosen direction rewinds first; otherwise a playback
        // without looping would complete at its first step.
        if (m_Direction == MeshAnimatorDirection::Forward && m_CurrentIndex == LastIndex())
            Jump(0);
        if (m_Direction == MeshAnimatorDirection::Reverse && m_CurrentIndex == 0)
            Jump(LastIndex());
        m_IsComplete = false;
        m_IsPlaying = true;
        Notify(Notice::Play);
    }
    // Routines run only on active, enabled components; otherwise enabling starts the stepping.
    if (!m_IsStepping && IsActiveAndEnabled())
        StartRoutine(StepAsync());
}

void MeshAnimator::Play(int index) {
    Jump(index);
    Play();
}

void MeshAnimator::Stop() {
    if (!m_IsPlaying)
        return;
    // Cleared before the notice, so that observers see the stopped state and a nested Stop returns
    // at once. The coroutine is not cancelled: it ends at its next check, and a Play before then
    // lets it carry on.
    m_IsPlaying = false;
    Notify(Notice::Stop);
}

void MeshAnimator::Stop(int frameIndex) {
    // Observers hear the stop while the old index still stands, then the jump if the index
    // changes.
    Stop();
    Jump(frameIndex);
}

void MeshAnimator::Jump() {
    Jump(m_CurrentIndex);
}

void MeshAnimator::Jump(int index) {
    int previous = m_CurrentIndex;
    SetCurrentIndex(index);
    const MeshAnimation* animation = Animation();
    // Meshes are applied even when the index stays the same, which Pull needs after a rebuild.
    // They go in before the notice, so that observers find the new frame in place. A destroyed
    // layer is skipped without shifting the others' numbers.
    for (size_t j = 0; j < m_Layers.size(); ++j)
        if (AbstractMeshAnimatorLayer* layer = m_Layers[j].Get())
            layer->ApplyMesh(MeshAnimation::GetMesh(animation, m_CurrentIndex, static_cast<int>(j)));
    if (m_CurrentIndex != previous)
        Notify(Notice::Jump);
}

void MeshAnimator::Notify(Notice notice) {
    // Looked up now, in component order, so that an observer added a moment ago is told. By index: observers
    // may add or remove components, and a frame change must allocate nothing.
    Engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Engine::Component& component = node.GetComponentAt(i);
        if (component.IsMarkedForDestroy())
            continue;
        auto* observer = dynamic_cast<IMeshAnimatorObserver*>(&component);
        if (!observer)
            continue;
        switch (notice) {
            case Notice::Jump:
                observer->OnMeshAnimatorJump(*this);
                break;
            case Notice::Play:
                observer->OnMeshAnimatorPlay(*this);
                break;
            case Notice::Stop:
                observer->OnMeshAnimatorStop(*this);
                break;
        }
    }
}

float MeshAnimator::TimeStep() const {
    if (m_Framerate == MeshAnimatorFramerate::Variable)
        return Engine::Time::DeltaTime();
    int target = Engine::Time::TargetFrameRate();
    // A negative target means that none is set. A target of 0 yields a step of 0, so the animation
    // stands still.
    if (target < 0)
        return 1.0f / DEFAULT_TARGET_FRAME_RATE;
    return target > 0 ? 1.0f / static_cast<float>(target) : 0.0f;
}

void MeshAnimator::StopForMissingAnimation() {
    // The guard keeps it to one notice, although StepAsync checks for a missing animation at
    // several points.
    if (m_IsPlaying) {
        m_IsPlaying = false;
        Notify(Notice::Stop);
    }
}

Engine::Routine MeshAnimator::StepAsync() {
    m_ElapsedTime = 0;
    m_IsStepping = true;
    if (!Animation())
        StopForMissingAnimation();
    // Nothing advances in the frame in which playing starts.
    while (m_IsPlaying) {
        co_await Engine::NextFrame();
        // Playing may have been stopped while the coroutine was suspended.
        if (!m_IsPlaying)
            break;
        // Looked up again after the wait, since the source or its asset may have changed
        // meanwhile.
        const MeshAnimation* animation = Animation();
        if (!animation) {
            StopForMissingAnimation();
            break;
        }
        float fps = static_cast<float>(animation->FramesPerSecond());
        m_ElapsedTime += TimeStep();
        int steps = 0;
        // A rate of 0 or less never steps, and keeps the time from turning into NaN.
        if (fps > 0) {
            // Only whole frames are taken and the rest is carried over. At 24 frames per second,
            // 0.1 s is 2.4 frames: 2 steps are made and about 0.017 s remains for the next round.
            float whole = std::floor(m_ElapsedTime * fps);
            steps = static_cast<int>(whole);
            m_ElapsedTime -= whole / fps;
        }
        if (m_Direction == MeshAnimatorDirection::Reverse)
            StepReverse(steps);
        else
            StepForward(steps);
        // Observers called during the steps may have taken the animation away.
        if (!Animation())
            StopForMissingAnimation();
    }
    // Tells Play and OnEnable that a new coroutine may be started.
    m_IsStepping = false;
}

void MeshAnimator::StepForward(int count) {
    for (int i = 0; i < count; ++i) {
        // Checked before moving, so the last frame stays up for its own duration and playback
        // completes on the step after it. The flag is set before Stop, so that observers can tell
        // completion from an interruption; steps left over are dropped.
        if (!m_IsLoop && m_CurrentIndex == LastIndex()) {
            m_IsComplete = true;
            Stop();
            return;
        }
        Jump(m_CurrentIndex + 1);
    }
}

void MeshAnimator::StepReverse(int count) {
    for (int i = 0; i < count; ++i) {
        if (!m_IsLoop && m_CurrentIndex == 0) {
            m_IsComplete = true;
            Stop();
            return;
        }
        // From index 0 when looping, this asks for -1, which Normalize wraps to the last frame.
        Jump(m_CurrentIndex - 1);
    }
}

// Lifecycle

void MeshAnimator::OnWake() {
    // Comes before Play, which compares the index with the last one and so needs it already fitted
    // to the animation.
    Pull(false);
    if (m_AutoPlay)
        Play();
}

void MeshAnimator::OnEnable() {
    // Picks up a Play made while inactive, or playback cut off by disabling. The new coroutine
    // starts its elapsed time at zero.
    if (m_IsPlaying && !m_IsStepping)
        StartRoutine(StepAsync());
}

void MeshAnimator::OnDisable() {
    StopAllRoutines();
    // A routine stopped from outside does not reach its own last line, so the flag is cleared
    // here; left set, it would keep Play and OnEnable from starting another.
    m_IsStepping = false;
}

// Layers

void MeshAnimator::Pull(bool force) {
    const MeshAnimation* animation = Animation();
    std::optional<std::string> version = animation ? animation->Version() : std::nullopt;
    if (version == m_Version && !force)
        return;
    // The new animation may have fewer frames than the old one.
    m_CurrentIndex = Normalize(m_CurrentIndex);
    m_ElapsedTime = 0;
    // Stored before the layers are built and observers told, so that an unforced Pull made from a
    // notice finds nothing to do.
    m_Version = std::move(version);
    // A locked animator keeps its layers as they are, yet still takes the new version and frame.
    if (!m_Locked)
        Build(force);
    Jump(m_CurrentIndex);
}

MeshAnimatorRenderMode MeshAnimator::DetectRenderMode() const {
    return GetComponent<Engine::RectTransform>() ? MeshAnimatorRenderMode::Canvas : MeshAnimatorRenderMode::Default;
}

void MeshAnimator::Build(bool force) {
    const MeshAnimation* animation = Animation();
    size_t count = animation ? animation->LayerCount() : 0;
    std::vector<Engine::Ref<AbstractMeshAnimatorLayer>> slots(count);
    Engine::Node& node = GetNode();
    // From the last child back, so that of two children with one name the later sibling keeps the slot.
    for (size_t i = node.ChildCount(); i-- > 0;) {
        Engine::Node& child = node.Child(i);
        // A child already on its way out (say, from an earlier rebuild in this frame) is no longer a layer.
        if (child.IsMarkedForDestroy())
            continue;
        auto* layer = child.GetComponent<AbstractMeshAnimatorLayer>();
        // Children without a layer component are not this animator's to manage and stay.
        if (!layer)
            continue;
        int index = AbstractMeshAnimatorLayer::NameToIndex(child.Name());
        // With 3 layers, a child numbered 5 goes, as does a second child numbered 1 or one whose
        // name gives no number. Forcing removes all layer children, so each slot is made anew.
        if (index == -1 || force || static_cast<size_t>(index) >= count || slots[static_cast<size_t>(index)])
            Engine::Node::Destroy(child);
        else
            slots[static_cast<size_t>(index)] = layer;
    }
    // The mode governs only the layers created below; those kept from before retain their kind
    // until a forced build.
    MeshAnimatorRenderMode mode = m_RenderMode == MeshAnimatorRenderMode::Auto ? DetectRenderMode() : m_RenderMode;
    for (size_t j = 0; j < count; ++j) {
        if (slots[j])
            continue;
        int index = static_cast<int>(j);
        if (mode == MeshAnimatorRenderMode::Canvas)
            slots[j] = &MeshAnimatorCanvasLayer::CreateLayer(node, index, m_RaycastTarget);
        else
            slots[j] = &MeshAnimatorLayer::CreateLayer(node, index, FindDefaultMaterial());
    }
    SetLayers(std::move(slots));
    if (mode == MeshAnimatorRenderMode::Canvas && m_EnableCanvasOptimization) {
        BuildCanvasOptimization();
    } else {
        // Also clears what an earlier build in canvas mode may have left on the node.
        RemoveGraphicRaycaster();
        RemoveSubCanvas();
    }
}

std::shared_ptr<Engine::Material> MeshAnimator::FindDefaultMaterial() {
    // Held weakly, so that no GPU object outlives the layers that use it.
    static std::weak_ptr<Engine::Material> s_Material;
    std::shared_ptr<Engine::Material> material = s_Material.lock();
    if (!material) {
        material = std::make_shared<Engine::Material>(Engine::Shader::Default());
        material->SetName("Mesh Animator Layer");
        // Recorded for later calls, which share it for as long as something still holds it.
        s_Material = material;
    }
    return material;
}

// Canvas

void MeshAnimator::BuildCanvasOptimization() {
    AddSubCanvas();
    if (m_RaycastTarget)
        AddGraphicRaycaster();
    else
        RemoveGraphicRaycaster();
}

void MeshAnimator::RemoveCanvasOptimization() {
    // Taken off in the reverse of the order in which they are added.
    RemoveGraphicRaycaster();
    RemoveSubCanvas();
}

void MeshAnimator::AddSubCanvas() {
    // The engine's canvases never snap to pixels, so there is no pixel-perfect setting to override.
    if (!GetComponent<Engine::Canvas>())
        GetNode().AddComponent<Engine::Canvas>();
}

void MeshAnimator::RemoveSubCanvas() {
    // Destroys whichever canvas is found on this node, including one that AddSubCanvas found there
    // and did not create.
    if (auto* canvas = GetComponent<Engine::Canvas>())
        Engine::Node::Destroy(*canvas);
}

void MeshAnimator::AddGraphicRaycaster() {
    if (!GetComponent<Engine::GraphicRaycaster>())
        GetNode().AddComponent<Engine::GraphicRaycaster>();
}

void MeshAnimator::RemoveGraphicRaycaster() {
    if (auto* raycaster = GetComponent<Engine::GraphicRaycaster>())
        Engine::Node::Destroy(*raycaster);
}

}  // namespace KavoMesh
