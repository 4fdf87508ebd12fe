#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

class MeshAnimator;

enum class MeshAnimatorMultiplexerState : int32_t { Unknown = 0, Generate = 1, Ready = 2 };
/// Only the authoring tools preview with `Everything`; the app always reads `Animator`.
enum class MeshAnimatorMultiplexerEditMode : int32_t { Animator = 0, Everything = 1 };

/// Shows one of the mesh animators below it and hides the rest. Animators are keyed by the dotted path of node
/// names from the multiplexer down ("Idle", "Body.Wave").
class MeshAnimatorMultiplexer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MeshAnimatorMultiplexer>& schema);

    using Block = std::function<void(MeshAnimator& animator)>;

    /// The animator shown now; one no longer held reads as none.
    MeshAnimator* Animator();
    void SetAnimator(MeshAnimator* animator);

    const std::vector<Engine::Ref<MeshAnimator>>& Animators();
    const std::unordered_map<std::string, Engine::Ref<MeshAnimator>>& AnimatorsByKey();
    const std::vector<std::string>& Keys();
    const std::unordered_map<Engine::Ref<MeshAnimator>, std::string>& KeysByAnimator();

    uint32_t LayerMask() const { return m_LayerMask; }
    /// A new mask rebuilds the tables at their next use.
    void SetLayerMask(uint32_t mask);
    MeshAnimatorMultiplexerEditMode EditMode() const { return MeshAnimatorMultiplexerEditMode::Animator; }
    void SetEditMode(MeshAnimatorMultiplexerEditMode mode) { m_EditMode = mode; }
    MeshAnimatorMultiplexerState State() const { return m_State; }
    void SetState(MeshAnimatorMultiplexerState state) { m_State = state; }
    void Invalidate() { m_State = MeshAnimatorMultiplexerState::Unknown; }
    void Check();

    bool Contains(const MeshAnimator* animator);
    bool Contains(const std::string& key);
    MeshAnimator* GetAnimator(const std::string& key);
    std::optional<std::string> GetKey(const MeshAnimator* animator);

    // Each verb shows the target (none or a stranger shows nothing) and hides, and where it says so stops,
    // every other animator.
    void Solo(MeshAnimator* animator);
    void Jump(MeshAnimator* animator);
    void Jump(MeshAnimator* animator, int frame);
    void Play(MeshAnimator* animator);
    void Play(MeshAnimator* animator, int frame);
    void Stop(MeshAnimator* animator);
    void Stop(MeshAnimator* animator, int frame);

    /// Builds the key tables from the animators below, then shows the current one alone.
    void Generate();

private:
    void OnWake() override;

    void Apply(MeshAnimator* animator, const Block& activate, const Block& deactivate);
    void Toggle(MeshAnimator* animator, bool enabled);
    std::optional<std::string> KeyOf(const MeshAnimator& animator) const;

    Engine::Ref<MeshAnimator> m_Animator;
    std::vector<Engine::Ref<MeshAnimator>> m_Animators;
    std::unordered_map<std::string, Engine::Ref<MeshAnimator>> m_AnimatorsByKey;
    MeshAnimatorMultiplexerEditMode m_EditMode = MeshAnimatorMultiplexerEditMode::Animator;
    std::vector<std::string> m_Keys;
    std::unordered_map<Engine::Ref<MeshAnimator>, std::string> m_KeysByAnimator;
    uint32_t m_LayerMask = 0xFFFFFFFFu;  // all layers
    MeshAnimatorMultiplexerState m_State = MeshAnimatorMultiplexerState::Unknown;
};

}  // namespace KavoMesh
