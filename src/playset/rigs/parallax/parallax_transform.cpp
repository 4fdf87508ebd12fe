/*
 * Keeps a tree of nodes whose parallax position and depth are stored relative to a parallax
 * parent, and draws each where the projector puts it. Absolute values are found by climbing the
 * parents. ApplyParallaxPosition carries stored values to the drawn nodes, RefreshParallaxPosition
 * carries drawn positions back into the stored values, and both walk down through the enabled
 * children. A change of scene parent is noticed on the next ParallaxParent call, so even a read
 * can rewrite the local values.
 */
#include "playset/rigs/parallax/parallax_transform.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "playset/motion/vector_equality.h"
#include "playset/rigs/parallax/parallax_projector.h"

namespace KavoPlayset::Parallax {

ENGINE_REGISTER(ParallaxTransform, "KavoPlayset.Parallax.ParallaxTransform");

void ParallaxTransform::Describe(Engine::Schema<ParallaxTransform>& schema) {
    schema.Field("m_LocalParallaxPosition", &ParallaxTransform::m_LocalParallaxPosition);
    schema.Field("m_LocalParallaxDepth", &ParallaxTransform::m_LocalParallaxDepth);
    schema.Field("m_ParallaxParent", &ParallaxTransform::m_ParallaxParent);
    schema.Field("m_TransformParent", &ParallaxTransform::m_TransformParent);
}

// Places only this node and raises no OnDidParallax, unlike ApplyParallaxPosition; each node does
// the same for itself as it loads.
void ParallaxTransform::OnLoaded() {
    // A scene saved by an editor carries the transform parent and the parallax parent found for it. Without
    // them the first read would count as a re-parent and take the local values for absolute ones.
    if (!m_TransformParent) {
        Engine::Node* parent = GetNode().Parent();
        m_TransformParent = parent;
        if (!m_ParallaxParent && parent)
            m_ParallaxParent = parent->GetComponentInParent<ParallaxTransform>(true);
    }
    // Parents load first, so this goes down the tree: every node stands on its projection before anything is
    // enabled, and anchors capture their points against where their docks are drawn.
    if (IsDirty())
        SetPosition(CalculatePosition(*this));
}

Engine::Vector2 ParallaxTransform::Position() const {
    Engine::Vector3 position = GetNode().Position();
    return {position.x, position.y};
}

// Keeps the node's z, which is separate from the parallax depth: projection writes x and y only.
void ParallaxTransform::SetPosition(Engine::Vector2 position) {
    Engine::Vector3 current = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, current.z});
}

float ParallaxTransform::Depth() const {
    return GetNode().Position().z;
}

void ParallaxTransform::SetDepth(float depth) {
    Engine::Vector3 current = GetNode().Position();
    GetNode().SetPosition({current.x, current.y, depth});
}

float ParallaxTransform::LocalDepth() const {
    return GetNode().LocalPosition().z;
}

void ParallaxTransform::SetLocalDepth(float depth) {
    Engine::Vector3 current = GetNode().LocalPosition();
    GetNode().SetLocalPosition({current.x, current.y, depth});
}

Engine::Vector2 ParallaxTransform::LocalPosition() const {
    Engine::Vector3 local = GetNode().LocalPosition();
    return {local.x, local.y};
}

void ParallaxTransform::SetLocalPosition(Engine::Vector2 position) {
    GetNode().SetLocalPosition({position.x, position.y, GetNode().LocalPosition().z});
}

// Climbs to the root, as TransformParallaxPoint asks the parent for its own parallax position.
// Under an unturned, unscaled parent at (10, 0), local (2, 1) gives (12, 1).
Engine::Vector2 ParallaxTransform::ParallaxPosition() {
    ParallaxTransform* parent = ParallaxParent();
    return parent ? parent->TransformParallaxPoint(m_LocalParallaxPosition) : m_LocalParallaxPosition;
}

// Only stores the value; the node is drawn there once ApplyParallaxPosition runs.
void ParallaxTransform::SetParallaxPosition(Engine::Vector2 position) {
    ParallaxTransform* parent = ParallaxParent();
    m_LocalParallaxPosition = parent ? parent->InverseTransformParallaxPoint(position) : position;
}

float ParallaxTransform::ParallaxDepth() {
    ParallaxTransform* parent = ParallaxParent();
    return parent ? parent->TransformParallaxDepth(m_LocalParallaxDepth) : m_LocalParallaxDepth;
}

void ParallaxTransform::SetParallaxDepth(float depth) {
    ParallaxTransform* parent = ParallaxParent();
    m_LocalParallaxDepth = parent ? parent->InverseTransformParallaxDepth(depth) : depth;
}

Engine::Vector2 ParallaxTransform::TransformVector(Engine::Vector2 vector) const {
    Engine::Vector3 turned = GetNode().TransformVector({vector.x, vector.y, 0.0f});
    return {turned.x, turned.y};
}

Engine::Vector2 ParallaxTransform::InverseTransformVector(Engine::Vector2 vector) const {
    Engine::Vector3 turned = GetNode().InverseTransformVector({vector.x, vector.y, 0.0f});
    return {turned.x, turned.y};
}

Engine::Vector2 ParallaxTransform::TransformParallaxPoint(Engine::Vector2 point) {
    return ParallaxPosition() + TransformVector(point);
}

// Undoes TransformParallaxPoint in reverse order: the node's own position comes off first, then
// its turn.
Engine::Vector2 ParallaxTransform::InverseTransformParallaxPoint(Engine::Vector2 point) {
    return InverseTransformVector(point - ParallaxPosition());
}

float ParallaxTransform::TransformParallaxDepth(float depth) {
    return ParallaxDepth() + GetNode().TransformVector({0.0f, 0.0f, depth}).z;
}

float ParallaxTransform::InverseTransformParallaxDepth(float depth) {
    return GetNode().InverseTransformVector({0.0f, 0.0f, depth - ParallaxDepth()}).z;
}

// The projector found is kept for as long as it is alive; the parents are searched again only once
// the ref is empty.
ParallaxProjector* ParallaxTransform::Projector() {
    if (ParallaxProjector* alive = m_Projector.Get())
        return alive;
    m_Projector = GetNode().GetComponentInParent<ParallaxProjector>(true);
    return m_Projector.Get();
}

ParallaxTransform* ParallaxTransform::ParallaxParent() {
    Engine::Node* transformParent = GetNode().Parent();
    if (transformParent == m_TransformParent.Get())
        return m_ParallaxParent.Get();
    m_TransformParent = transformParent;
    ParallaxTransform* found =
        transformParent ? transformParent->GetComponentInParent<ParallaxTransform>(true) : nullptr;
    ParallaxTransform* previous = m_ParallaxParent.Get();
    // The scene parent changed but the nearest parallax node did not, so the local values still
    // hold.
    if (found == previous)
        return found;
    // Keep the node's place in parallax space across the change of parent.
    Engine::Vector2 position =
        previous ? previous->TransformParallaxPoint(m_LocalParallaxPosition) : m_LocalParallaxPosition;
    // Both absolute values are taken through the previous parent before the locals are
    // overwritten. Local (2, 0) under an unturned parent at (10, 0) is (12, 0), which becomes (7,
    // 0) under one at (5, 0). Without a previous parent the locals already are absolute.
    float depth = previous ? previous->TransformParallaxDepth(m_LocalParallaxDepth) : m_LocalParallaxDepth;
    m_ParallaxParent = found;
    if (previous)
        previous->RemoveChild(*this);
    // Only enabled nodes are walked; a disabled one joins its new parent when it is enabled.
    if (found && IsActiveAndEnabled())
        found->AddChild(*this);
    m_LocalParallaxPosition = found ? found->InverseTransformParallaxPoint(position) : position;
    m_LocalParallaxDepth = found ? found->InverseTransformParallaxDepth(depth) : depth;
    return found;
}

bool ParallaxTransform::IsDirty() {
    return !Core::Approximately(Position(), CalculatePosition(*this));
}

// Without a projector the node's own position comes back, so IsDirty finds no difference and both
// walks end at once.
Engine::Vector2 ParallaxTransform::CalculatePosition(ParallaxTransform& node) {
    ParallaxProjector* projector = node.Projector();
    return projector ? projector->ProjectPoint(node.ParallaxPosition(), node.ParallaxDepth()) : node.Position();
}

Engine::Vector2 ParallaxTransform::CalculateParallaxPosition(ParallaxTransform& node) {
    ParallaxProjector* projector = node.Projector();
    return projector ? projector->InverseProjectPoint(node.Position(), node.ParallaxDepth()) : node.Position();
}

// A node already on its projection ends the walk, and its children are not visited. After changing
// only a child's values, call this on the child. The node moves before its event and its children,
// so listeners and lower nodes work from its new place.
void ParallaxTransform::ApplyParallaxPosition() {
    if (!IsDirty())
        return;
    SetPosition(CalculatePosition(*this));
    OnDidParallax(*this);
    // Walks a copy because a child's position check can discover a new parent and take the child
    // out of m_ParallaxChildren mid-loop. The refs let a child destroyed meanwhile be skipped.
    std::vector<Engine::Ref<ParallaxTransform>> children = m_ParallaxChildren;
    for (const Engine::Ref<ParallaxTransform>& child : children)
        if (ParallaxTransform* alive = child.Get())
            alive->ApplyParallaxPosition();
}

// Takes the drawn position as the truth and solves for the stored one at the present depth,
// without an event. The parent must come first: each child's local value is measured from the
// parent's new parallax position.
void ParallaxTransform::RefreshParallaxPosition() {
    if (!IsDirty())
        return;
    SetParallaxPosition(CalculateParallaxPosition(*this));
    std::vector<Engine::Ref<ParallaxTransform>> children = m_ParallaxChildren;
    for (const Engine::Ref<ParallaxTransform>& child : children)
        if (ParallaxTransform* alive = child.Get())
            alive->RefreshParallaxPosition();
}

// ParallaxParent may already have added this node while handling a change of parent; AddChild
// ignores the second call.
void ParallaxTransform::RegisterWithParent() {
    if (ParallaxTransform* parent = ParallaxParent())
        parent->AddChild(*this);
}

void ParallaxTransform::OnEnable() {
    RegisterWithParent();
}

// If the parent changed meanwhile, ParallaxParent has already taken this node off the old one's
// list, and RemoveChild does nothing for a node it does not hold.
void ParallaxTransform::OnDisable() {
    if (ParallaxTransform* parent = ParallaxParent())
        parent->RemoveChild(*this);
}

// Keeps each child once, so a walk does not visit it twice.
void ParallaxTransform::AddChild(ParallaxTransform& child) {
    if (std::find(m_ParallaxChildren.begin(), m_ParallaxChildren.end(), &child) == m_ParallaxChildren.end())
        m_ParallaxChildren.emplace_back(&child);
}

void ParallaxTransform::RemoveChild(ParallaxTransform& child) {
    auto found = std::find(m_ParallaxChildren.begin(), m_ParallaxChildren.end(), &child);
    if (found != m_ParallaxChildren.end())
        m_ParallaxChildren.erase(found);
}

}  // namespace KavoPlayset::Parallax
