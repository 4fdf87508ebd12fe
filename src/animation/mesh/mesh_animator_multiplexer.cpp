/*
 * Keeps the mesh animators below a node in four tables and switches their nodes so that one is
 * shown and the others are hidden. The tables are built at first use: the lookups call Check(),
 * which runs Generate() while the state is Unknown. The showing verbs go through Apply(), which
 * handles the other animators first, then the target, and records it in m_Animator. The hierarchy
 * is not watched, so Invalidate() or Generate() must follow a change in it.
 */
#include "animation/mesh/mesh_animator_multiplexer.h"

#include "animation/mesh/array_util.h"
#include "animation/mesh/mesh_animator.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(KavoMesh::MeshAnimatorMultiplexerEditMode,
            {{"Animator", KavoMesh::MeshAnimatorMultiplexerEditMode::Animator},
             {"Everything", KavoMesh::MeshAnimatorMultiplexerEditMode::Everything}});

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimatorMultiplexer, "KavoMesh.MeshAnimatorMultiplexer");

void MeshAnimatorMultiplexer::Describe(Engine::Schema<MeshAnimatorMultiplexer>& schema) {
    // The key maps are rebuilt from the hierarchy at first use, so only their ordered halves are stored.
    schema.Field("m_Animator", &MeshAnimatorMultiplexer::m_Animator);
    schema.Field("m_Animators", &MeshAnimatorMultiplexer::m_Animators);
    schema.Field("m_EditMode", &MeshAnimatorMultiplexer::m_EditMode);
    schema.Field("m_Keys", &MeshAnimatorMultiplexer::m_Keys);
    schema.Field("m_LayerMask", &MeshAnimatorMultiplexer::m_LayerMask);
}

// Tables

MeshAnimator* MeshAnimatorMultiplexer::Animator() {
    if (m_Animator && !Contains(m_Animator.Get()))
        m_Animator.Reset();
    return m_Animator.Get();
}

// Only records the choice; no node is switched until the tables are next built or OnWake() runs.
void MeshAnimatorMultiplexer::SetAnimator(MeshAnimator* animator) {
    if (m_Animator != animator)
        m_Animator = animator;
}

// The reference is to the live table, which the next Generate() clears and refills, so copy it
// before calling code that may rebuild.
const std::vector<Engine::Ref<MeshAnimator>>& MeshAnimatorMultiplexer::Animators() {
    Check();
    return m_Animators;
}

const std::unordered_map<std::string, Engine::Ref<MeshAnimator>>& MeshAnimatorMultiplexer::AnimatorsByKey() {
    Check();
    return m_AnimatorsByKey;
}

const std::vector<std::string>& MeshAnimatorMultiplexer::Keys() {
    Check();
    return m_Keys;
}

const std::unordered_map<Engine::Ref<MeshAnimator>, std::string>& MeshAnimatorMultiplexer::KeysByAnimator() {
    Check();
    return m_KeysByAnimator;
}

void MeshAnimatorMultiplexer::SetLayerMask(uint32_t mask) {
    // An unchanged mask must not cost a rebuild, which would also run Solo() again.
    if (mask == m_LayerMask)
        return;
    m_LayerMask = mask;
    Invalidate();
}

void MeshAnimatorMultiplexer::Check() {
    if (m_State == MeshAnimatorMultiplexerState::Unknown)
        Generate();
}

bool MeshAnimatorMultiplexer::Contains(const MeshAnimator* animator) {
    Check();
    if (!animator)
        return false;
    return m_KeysByAnimator.contains(Engine::Ref<MeshAnimator>(const_cast<MeshAnimator*>(animator)));
}

bool MeshAnimatorMultiplexer::Contains(const std::string& key) {
    Check();
    return m_AnimatorsByKey.contains(key);
}

MeshAnimator* MeshAnimatorMultiplexer::GetAnimator(const std::string& key) {
    Check();
    auto found = m_AnimatorsByKey.find(key);
    return found == m_AnimatorsByKey.end() ? nullptr : found->second.Get();
}

std::optional<std::string> MeshAnimatorMultiplexer::GetKey(const MeshAnimator* animator) {
    Check();
    if (!animator)
        return std::nullopt;
    auto found = m_KeysByAnimator.find(Engine::Ref<MeshAnimator>(const_cast<MeshAnimator*>(animator)));
    if (found == m_KeysByAnimator.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> MeshAnimatorMultiplexer::KeyOf(const MeshAnimator& animator) const {
    const Engine::Node& own = GetNode();
    const Engine::Node* node = &animator.GetNode();
    if (node == &own || !node->IsChildOf(own))
        return std::nullopt;
    // Builds the key upwards from the animator's node: for Wave under Body under the multiplexer,
    // "Wave" becomes "Body.Wave", and the walk stops before the multiplexer's own name. An
    // animator on the multiplexer's own node has no key.
    std::string key = node->Name();
    for (node = node->Parent(); node && node != &own; node = node->Parent())
        key = node->Name() + "." + key;
    return key;
}

void MeshAnimatorMultiplexer::Generate() {
    m_State = MeshAnimatorMultiplexerState::Generate;
    m_Animators.clear();
    m_Keys.clear();
    m_AnimatorsByKey.clear();
    m_KeysByAnimator.clear();
    for (MeshAnimator* animator : GetNode().GetComponentsInChildren<MeshAnimator>(true)) {
        // An animator outside the mask enters no table, so the verbs neither show nor hide it.
        if (!Internal::LayerMaskExtensions::Contains(m_LayerMask, animator->GetNode().Layer()))
            continue;
        std::optional<std::string> key = KeyOf(*animator);
        if (!key || key->empty())
            continue;
        // Scene data should never key two animators alike; should it, the first keeps the key.
        if (!m_AnimatorsByKey.emplace(*key, animator).second)
            continue;
        // Filled only once the key is won, so m_Animators[i] and m_Keys[i] stay a pair.
        m_KeysByAnimator.emplace(animator, *key);
        m_Animators.emplace_back(animator);
        m_Keys.push_back(*key);
    }
    // Apply(), reached through Solo(), calls Check(); the state has left Unknown by then, or the
    // build would call itself without end.
    m_State = MeshAnimatorMultiplexerState::Ready;
    Solo(m_Animator.Get());
}

// Verbs

void MeshAnimatorMultiplexer::Solo(MeshAnimator* animator) {
    // With no blocks the nodes are only switched; the hidden animators are not told to stop.
    Apply(animator, nullptr, nullptr);
}

namespace {

/// What every other animator gets from the stopping verbs: hidden first, so the stop reaches a hidden animator.
void HideAndStop(MeshAnimator& animator) {
    animator.GetNode().SetActive(false);
    animator.Stop();
}

}  // namespace

void MeshAnimatorMultiplexer::Jump(MeshAnimator* animator) {
    Apply(
        animator, [](MeshAnimator& target) { target.Jump(); }, HideAndStop);
}

void MeshAnimatorMultiplexer::Jump(MeshAnimator* animator, int frame) {
    Apply(
        animator, [frame](MeshAnimator& target) { target.Jump(frame); }, HideAndStop);
}

void MeshAnimatorMultiplexer::Play(MeshAnimator* animator) {
    Apply(
        animator, [](MeshAnimator& target) { target.Play(); }, HideAndStop);
}

void MeshAnimatorMultiplexer::Play(MeshAnimator* animator, int frame) {
    Apply(
        animator, [frame](MeshAnimator& target) { target.Play(frame); }, HideAndStop);
}

// The target is stopped but stays shown; the others are hidden and stopped.
void MeshAnimatorMultiplexer::Stop(MeshAnimator* animator) {
    Apply(
        animator, [](MeshAnimator& target) { target.Stop(); }, HideAndStop);
}

void MeshAnimatorMultiplexer::Stop(MeshAnimator* animator, int frame) {
    Apply(
        animator, [frame](MeshAnimator& target) { target.Stop(frame); }, HideAndStop);
}

void MeshAnimatorMultiplexer::Apply(MeshAnimator* animator, const Block& activate, const Block& deactivate) {
    if (animator && !Contains(animator))
        animator = nullptr;
    // A null animator skips Contains() above, so the tables may still be unbuilt here.
    Check();
    Engine::Ref<MeshAnimator> target(animator);
    // By index over a copy of the handles: a stop may reach observers that change this multiplexer.
    std::vector<Engine::Ref<MeshAnimator>> animators = m_Animators;
    for (const auto& each : animators) {
        MeshAnimator* other = each.Get();
        if (!other || each == target)
            continue;
        if (deactivate)
            deactivate(*other);
        // For Solo() this is the only hiding; after a block it hides again an animator that an
        // observer showed during the stop.
        Toggle(other, false);
    }
    // Read back from the handle, since the blocks run above may have reached code that destroyed
    // the target.
    if (MeshAnimator* shown = target.Get()) {
        Toggle(shown, true);
        if (activate) {
            Toggle(shown, true);
            activate(*shown);
        }
    }
    // Written last, so observers called during the switch still see the earlier animator.
    m_Animator = target;
}

void MeshAnimatorMultiplexer::Toggle(MeshAnimator* animator, bool enabled) {
    if (animator)
        animator->GetNode().SetActive(enabled);
}

// Lifecycle

void MeshAnimatorMultiplexer::OnWake() {
    // Shows the stored animator alone; with none stored, the held animators all start hidden.
    Solo(m_Animator.Get());
}

}  // namespace KavoMesh
