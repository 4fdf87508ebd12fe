/*
 * Keeps a list of the animators below a node, keyed by path, and shows one of them at a time. The
 * list is built once, on waking or at the first call that needs it. Jump, Play and Stop all pass
 * through the longest Activate, which deactivates and hides the other elements before it shows the
 * chosen one and runs the caller's block on it.
 */
#include "animation/mesh_sets/mesh_set.h"

#include "animation/mesh_sets/mesh_animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoEngine {

ENGINE_REGISTER(MeshSet, "KavoEngine.MeshSet");

namespace {

// The deactivation step of the Activate overloads that aren't given one.
void StopAnimator(MeshSetElement& element) {
    if (MeshAnimator* animator = element.Animator())
        animator->Stop();
}

}  // namespace

MeshSetElement::MeshSetElement(std::string key, MeshAnimator* animator) : m_Animator(animator), m_Key(std::move(key)) {
    // The renderer is looked up once, on the animator's own node; without an animator it stays
    // empty.
    if (animator)
        m_Renderer = animator->GetComponent<Engine::MeshRenderer>();
}

void MeshSet::Describe(Engine::Schema<MeshSet>& schema) {
    // The cast picks the overload without a frame; the bare name would be ambiguous, as Play has
    // two.
    schema.Operation("Play", static_cast<void (MeshSet::*)(const std::string&)>(&MeshSet::Play));
    schema.Operation("Stop", &MeshSet::Stop);
}

void MeshSet::OnWake() {
    Build();
}

const MeshSet::ElementMap& MeshSet::Elements() {
    Build();
    return m_Elements;
}

void MeshSet::Build() {
    if (m_Built)
        return;
    // Must be set before the walk: Find, used below, calls Build again and would otherwise recurse
    // without end.
    m_Built = true;
    Engine::Node& self = GetNode();
    bool untouched = false;
    for (MeshAnimator* animator : self.GetComponentsInChildren<MeshAnimator>(true)) {
        Engine::Node& node = animator->GetNode();
        // Neither the set's own node nor a second animator of one path can have a key of its own.
        if (&node == &self)
            continue;
        std::string key = node.Name();
        // Puts each ancestor's name in front until the set's node is reached: "Wave" under "Body"
        // under the set starts as "Wave" and becomes "Body/Wave".
        for (Engine::Node* up = node.Parent(); up && up != &self; up = up->Parent())
            key = up->Name() + "/" + key;
        // Find sees the elements added so far, so the first animator of a path keeps the key and a
        // later one is left as it is.
        if (Find(key))
            continue;
        auto element = std::make_shared<MeshSetElement>(key, animator);
        // The first animator whose node is itself active keeps its state; the rest are stopped and
        // hidden. With nodes inactive, active, active, the second is spared and the first and
        // third are stopped. The spared one isn't recorded as the active element.
        if (!untouched && node.ActiveSelf()) {
            untouched = true;
        } else {
            animator->Stop();
            Toggle(*element, false);
        }
        m_Elements.emplace_back(std::move(key), std::move(element));
    }
}

std::shared_ptr<MeshSetElement> MeshSet::Find(const std::string& key) {
    if (key.empty())
        return nullptr;
    Build();
    for (const auto& [name, element] : m_Elements)
        if (name == key)
            return element;
    return nullptr;
}

MeshAnimator* MeshSet::FindAnimator(const std::string& key) {
    std::shared_ptr<MeshSetElement> element = Find(key);
    return element ? element->Animator() : nullptr;
}

// Hiding switches off the renderer only; the node stays active.
void MeshSet::Toggle(MeshSetElement& element, bool shown) {
    if (Engine::MeshRenderer* renderer = element.Renderer())
        renderer->SetEnabled(shown);
}

void MeshSet::Activate(const std::string& key, const Block& activate) {
    Activate(Find(key), activate, StopAnimator);
}

void MeshSet::Activate(const std::string& key, const Block& activate, const Block& deactivate) {
    Activate(Find(key), activate, deactivate);
}

void MeshSet::Activate(const std::shared_ptr<MeshSetElement>& element, const Block& activate) {
    Activate(element, activate, StopAnimator);
}

void MeshSet::Activate(const std::shared_ptr<MeshSetElement>& element, const Block& activate, const Block& deactivate) {
    Build();
    // The others go first, so the chosen element isn't shown beside one that is about to be
    // hidden. Blocks may call back into the set's lookups, because the list no longer changes once
    // built.
    for (const auto& [key, other] : m_Elements) {
        if (other == element)
            continue;
        // An empty block is allowed: the others are then hidden while their animators carry on as
        // they were.
        if (deactivate)
            deactivate(*other);
        Toggle(*other, false);
    }
    // A null element, as an unknown key gives, has still hidden all the elements by now; the
    // active element keeps its former value.
    if (!element)
        return;
    Toggle(*element, true);
    if (activate)
        activate(*element);
    // Set after the block has run, so a block that asks for the active element still gets the
    // previous one.
    m_ActiveElement = element;
}

// Unlike the blocks of Activate, the action isn't tested, so it must be callable.
void MeshSet::Each(const Block& action) {
    Build();
    for (const auto& [key, element] : m_Elements)
        action(*element);
}

// Shows the element at the given frame without starting it, and stops and hides the others.
void MeshSet::Jump(const std::string& key, int frame) {
    Activate(key, [frame](MeshSetElement& element) {
        if (MeshAnimator* animator = element.Animator())
            animator->Jump(frame);
    });
}

void MeshSet::Play(const std::string& key) {
    Activate(key, [](MeshSetElement& element) {
        if (MeshAnimator* animator = element.Animator())
            animator->Play();
    });
}

void MeshSet::Play(const std::string& key, int frame) {
    Activate(key, [frame](MeshSetElement& element) {
        if (MeshAnimator* animator = element.Animator()) {
            // The frame is set first, so that playing starts from there.
            animator->Jump(frame);
            animator->Play();
        }
    });
}

// Doesn't hide the named element: it is shown with its animator stopped, and the others are
// stopped and hidden.
void MeshSet::Stop(const std::string& key) {
    Activate(key, [](MeshSetElement& element) {
        if (MeshAnimator* animator = element.Animator())
            animator->Stop();
    });
}

}  // namespace KavoEngine
