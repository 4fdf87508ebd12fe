#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Material;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

class AbstractMeshAnimatorLayer;
class MeshAnimation;

enum class MeshAnimatorDirection : int32_t { Forward = 0, Reverse = 1 };
/// `Variable` steps by the frame's scaled delta time; `Fixed` by one nominal frame of the frame-rate target.
enum class MeshAnimatorFramerate : int32_t { Variable = 0, Fixed = 1 };
/// `Default` makes world mesh layers, `Canvas` UI layers; `Auto` picks by the kind of the node's transform.
enum class MeshAnimatorRenderMode : int32_t { Auto = 0, Default = 1, Canvas = 2 };

/// Plays the mesh animation that a source beside it supplies, by swapping each layer child's mesh as the frame
/// index changes, and tells the observers on its node.
class MeshAnimator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MeshAnimator>& schema);

    /// The animation of the first source on this node, looked up on every read; none without one.
    MeshAnimation* Animation() const;

    bool AutoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool autoPlay) { m_AutoPlay = autoPlay; }
    bool IsLoop() const { return m_IsLoop; }
    void SetIsLoop(bool loop) { m_IsLoop = loop; }
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }
    MeshAnimatorDirection Direction() const { return m_Direction; }
    void SetDirection(MeshAnimatorDirection direction) { m_Direction = direction; }
    MeshAnimatorFramerate Framerate() const { return m_Framerate; }
    void SetFramerate(MeshAnimatorFramerate framerate) { m_Framerate = framerate; }
    MeshAnimatorRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(MeshAnimatorRenderMode mode) { m_RenderMode = mode; }
    bool EnableCanvasOptimization() const { return m_EnableCanvasOptimization; }
    void SetEnableCanvasOptimization(bool enable) { m_EnableCanvasOptimization = enable; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// The animation version the layers were last built for. None differs from empty.
    const std::optional<std::string>& Version() const { return m_Version; }
    void SetVersion(std::optional<std::string> version);

    int CurrentIndex() const { return m_CurrentIndex; }
    /// Stores the normalised index; applies no mesh and tells nobody.
    void SetCurrentIndex(int index);

    float ElapsedTime() const { return m_ElapsedTime; }
    void SetElapsedTime(float seconds) { m_ElapsedTime = seconds; }
    bool IsComplete() const { return m_IsComplete; }
    void SetIsComplete(bool complete) { m_IsComplete = complete; }
    bool IsPlaying() const { return m_IsPlaying; }
    void SetIsPlaying(bool playing) { m_IsPlaying = playing; }
    bool IsStepping() const { return m_IsStepping; }
    void SetIsStepping(bool stepping) { m_IsStepping = stepping; }

    /// The layer components, index = animation layer.
    const std::vector<Engine::Ref<AbstractMeshAnimatorLayer>>& Layers() const { return m_Layers; }
    void SetLayers(std::vector<Engine::Ref<AbstractMeshAnimatorLayer>> layers);

    int LastIndex() const;
    /// Seconds; -1 without an animation.
    float Duration() const;
    /// 0 to 1: the index's share of the last index plus, while stepping, the time not yet stepped.
    float Progress() const;
    bool IsVisible() const;
    /// The world box round every layer; layers with nothing to measure count as points at their nodes.
    Engine::Bounds Bounds() const;
    /// Whether the source's animation has another version than the layers were built for.
    bool Dirty() const;

    void Play();
    void Play(int index);
    void Stop();
    void Stop(int frameIndex);
    /// Re-applies the current frame's meshes.
    void Jump();
    /// Shows a frame; observers hear of it only when the index changes.
    void Jump(int index);
    void Forward() { m_Direction = MeshAnimatorDirection::Forward; }
    void Reverse() { m_Direction = MeshAnimatorDirection::Reverse; }
    /// Brings the layers up to date with the source's animation: rebuilt when its version changed, or forced.
    void Pull(bool force);

    int Normalize(int index) const;
    float IndexToRatio(int index) const;
    int RatioToIndex(float ratio) const;

    MeshAnimatorRenderMode DetectRenderMode() const;
    /// Keeps the layer children whose names fit a slot, destroys the rest and creates the missing ones.
    void Build(bool force);
    void BuildCanvasOptimization();
    void RemoveCanvasOptimization();
    void AddSubCanvas();
    void RemoveSubCanvas();
    void AddGraphicRaycaster();
    void RemoveGraphicRaycaster();
    /// What world layers made at run time draw with: one vertex-colour material, blended, shared by every such
    /// layer while any of them lives. (Layers from scene data bring their own.)
    static std::shared_ptr<Engine::Material> FindDefaultMaterial();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine StepAsync();
    void StepForward(int count);
    void StepReverse(int count);
    /// Stops because the animation went away.
    void StopForMissingAnimation();
    /// Seconds of animation time this frame.
    float TimeStep() const;

    enum class Notice { Jump, Play, Stop };
    void Notify(Notice notice);

    bool m_AutoPlay = false;
    int m_CurrentIndex = 0;
    MeshAnimatorDirection m_Direction = MeshAnimatorDirection::Forward;
    MeshAnimatorFramerate m_Framerate = MeshAnimatorFramerate::Variable;
    bool m_IsLoop = false;
    std::vector<Engine::Ref<AbstractMeshAnimatorLayer>> m_Layers;
    bool m_Locked = false;
    std::optional<std::string> m_Version;
    MeshAnimatorRenderMode m_RenderMode = MeshAnimatorRenderMode::Auto;
    bool m_EnableCanvasOptimization = false;
    bool m_RaycastTarget = false;

    float m_ElapsedTime = 0;  // seconds not yet turned into steps
    bool m_IsComplete = false;
    bool m_IsPlaying = false;
    bool m_IsStepping = false;
};

}  // namespace KavoMesh
