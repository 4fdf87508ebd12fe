#pragma once

#include <memory>
#include <string>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Material;
class MeshRenderer;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoEngine {

class IMeshAnimatorDelegate;
class MeshAnimationAsset;
class MeshAnimatorCropMediator;
class MeshAsset;
class MeshLoadOperation;

/// Plays an older mesh animation, one whole mesh per frame, through the mesh renderer on its node: once, a number
/// of extra passes or endlessly. Its asset is held directly or loaded lazily by GUID through the mesh loader.
class MeshAnimator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MeshAnimator>& schema);

    MeshAnimator();
    ~MeshAnimator() override;

    /// One material with the opaque vertex-colour shader, made on first use and shared by every animator while
    /// any holds it.
    static std::shared_ptr<Engine::Material> DefaultMaterial();

    const std::shared_ptr<MeshAnimationAsset>& Animation() const { return m_Animation; }
    void SetAnimation(std::shared_ptr<MeshAnimationAsset> animation) { m_Animation = std::move(animation); }
    const std::shared_ptr<MeshAnimationAsset>& AnimationAsset() const { return m_AnimationAsset; }
    void SetAnimationAsset(std::shared_ptr<MeshAnimationAsset> asset) { m_AnimationAsset = std::move(asset); }
    const std::string& AnimationAssetPath() const { return m_AnimationAssetPath; }
    void SetAnimationAssetPath(std::string path) { m_AnimationAssetPath = std::move(path); }
    const std::string& AnimationAssetGuid() const { return m_AnimationAssetGuid; }
    void SetAnimationAssetGuid(std::string guid) { m_AnimationAssetGuid = std::move(guid); }
    bool AutoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool autoPlay) { m_AutoPlay = autoPlay; }
    int DefaultFrame() const { return m_DefaultFrame; }
    void SetDefaultFrame(int frame) { m_DefaultFrame = frame; }
    /// The delegate object when it implements the interface, else none.
    IMeshAnimatorDelegate* Delegate() const;
    /// Keeps the receiver only when it is a component.
    void SetDelegate(IMeshAnimatorDelegate* receiver);
    bool IsAsync() const { return m_IsAsync; }
    void SetIsAsync(bool async) { m_IsAsync = async; }
    /// -1 plays endlessly, 0 once, n > 0 n extra passes.
    int Loop() const { return m_Loop; }
    void SetLoop(int loop);

    /// Seconds received and not yet turned into frames.
    float AccumulatedTime() const { return m_AccumulatedTime; }
    /// Counted over every pass of a finite loop.
    int CurrentFrame() const { return m_CurrentFrame; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsComplete() const { return m_IsComplete; }
    bool IsLoading() const { return m_IsLoading; }
    const std::shared_ptr<MeshLoadOperation>& LoadOperation() const { return m_LoadOperation; }
    /// None until Crop is first read.
    MeshAnimatorCropMediator* CropMediator() const { return m_CropMediator.get(); }

    bool IsLoaded() const;
    int LastIndex() const;
    int LastFrame() const;
    int CurrentIndex() const;
    /// The frame shown now; none when not loaded.
    MeshAsset* SharedMesh() const;
    /// Seconds; -1 without an animation.
    float Duration() const;
    float Progress() const;
    Engine::Bounds Bounds() const;
    /// The world rectangle of the animation's crop, cached until the crop or the transform changes.
    Engine::Bounds Crop();
    int ClampFrame(int frame) const;

    void Play();
    void Play(int frame);
    void Stop();
    void Stop(int frame);
    /// Shows a frame and keeps the playing state; the delegate is not told.
    void Jump(int frame);
    /// Advances by a time step in seconds.
    void Step(float seconds);
    Engine::RoutineHandle Load() { return Load(0); }
    /// Asks the loader for the asset by GUID; an empty handle when there is nothing to load.
    Engine::RoutineHandle Load(int priority);
    /// Drops a lazily loaded asset.
    void Unload();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Engine::MeshRenderer* Renderer() const;
    void ShowCurrentMesh();
    Engine::Routine LoadAsync();

    float m_AccumulatedTime = 0;  // seconds
    std::shared_ptr<MeshAnimationAsset> m_Animation;
    std::shared_ptr<MeshAnimationAsset> m_AnimationAsset;
    std::string m_AnimationAssetPath;
    std::string m_AnimationAssetGuid;
    bool m_AutoPlay = false;
    int m_CurrentFrame = 0;
    int m_DefaultFrame = 0;
    Engine::Ref<Engine::Component> m_Delegate;
    bool m_IsAsync = false;
    bool m_IsPlaying = false;
    int m_Loop = 0;
    mutable Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    bool m_IsComplete = false;
    std::shared_ptr<MeshLoadOperation> m_LoadOperation;
    bool m_IsLoading = false;
    Engine::RoutineHandle m_LoadRoutine;
    std::unique_ptr<MeshAnimatorCropMediator> m_CropMediator;
};

}  // namespace KavoEngine
