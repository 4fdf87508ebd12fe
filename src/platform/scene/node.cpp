/*
 * Builds and edits a tree in which a node owns its children and components, and a scene owns the
 * nodes without a parent. Re-parenting hands the owning pointer from one list to another and then
 * updates the scene link of the whole subtree, while activation and destruction are passed to
 * World. Transform setters change local parts and mark world matrices stale; LocalToWorld rebuilds
 * them when next read. World-space setters convert through the parent, so the parent link must be
 * right before they are called.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/math/math.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/slab.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace Engine {

Node& Node::Create(std::string name, Node* parent) {
    World& world = World::Get();
    std::unique_ptr<Node> node(new Node());
    node->SetName(std::move(name));
    // Taken before the owning pointer is moved into a list; the node's address does not change.
    Node& result = *node;
    world.NodeCreated();
    if (parent) {
        // Parent, scene and template flag are all set before activation, so anything that runs
        // then finds the node in its place.
        result.m_Parent = parent;
        result.m_Scene = parent->m_Scene;
        result.m_IsTemplate = parent->m_IsTemplate;
        parent->m_Children.push_back(std::move(node));
        if (parent->m_ActiveInHierarchy)
            world.Activate(result);
    } else {
        Scene& scene = world.SceneForNewRoot();
        result.m_Scene = &scene;
        scene.m_Roots.push_back(std::move(node));
        world.Activate(result);
    }
    return result;
}

Node& Node::Clone(const Node& original, Node* parent, bool keepWorldPose) {
    World& world = World::Get();
    Scene* scene = parent ? parent->m_Scene : &world.SceneForNewRoot();
    std::unique_ptr<Node> copy = SceneLoader::CloneTree(original, scene);
    Node& result = *copy;
    result.m_Parent = parent;
    if (parent)
        parent->m_Children.push_back(std::move(copy));
    else
        scene->m_Roots.push_back(std::move(copy));
    // A root copy, or one asked to keep its pose, takes the original's world position and
    // rotation; scale is not adjusted. Otherwise the copy keeps its local values, now relative to
    // the new parent.
    if (!parent || keepWorldPose) {
        result.SetPosition(original.Position());
        result.SetRotation(original.Rotation());
    }
    result.MarkTransformDirty();
    world.Activate(result);
    return result;
}

Node::~Node() {
    World::Get().NodeFreed();
}

// The 64-byte member alignment makes new choose this aligned overload. The alignment argument is
// not passed on, so the slab's slots must already meet it.
void* Node::operator new(size_t size, std::align_val_t) {
    return SceneMemory::AllocateNode(size);
}

void Node::operator delete(void* memory, size_t size, std::align_val_t) {
    SceneMemory::FreeNode(memory, size);
}

void Node::Destroy(Object& object) {
    World::Get().ScheduleDestroy(object);
}

void Node::DestroyImmediate(Object& object) {
    World::Get().DestroyNow(object);
}

Scene* Node::GetScene() const {
    return m_Scene;
}

const std::string& Node::Untagged() {
    static const std::string* s_Untagged = new std::string("Untagged");  // outlives nodes freed at exit
    return *s_Untagged;
}

// A string is allocated only for a tag other than the default. Once there is one it is reused,
// even when the tag goes back to the default.
void Node::SetTag(std::string tag) {
    if (m_Tag)
        *m_Tag = std::move(tag);
    else if (tag != Untagged())
        m_Tag = std::make_unique<std::string>(std::move(tag));
}

// Hierarchy

int Node::SiblingIndex() const {
    const auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

// The index counts positions after the node has been taken out: in A, B, C, moving A to 1 gives B,
// A, C. Values outside the list are clamped to its ends.
void Node::SetSiblingIndex(int index) {
    auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    int current = SiblingIndex();
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Moves ownership only; SetParent handles pose and activity. The local pointer keeps the node
// alive between leaving the old list and joining the new one.
void Node::SetParentLink(Node* parent) {
    std::unique_ptr<Node> self;
    auto& from = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    m_Parent = parent;
    // Re-parenting to none keeps the node in its scene.
    Scene* scene = parent ? parent->m_Scene : m_Scene;
    // Everything below moves with the node into its new scene.
    Walk(true, [scene](const Node& node) {
        const_cast<Node&>(node).m_Scene = scene;
        return true;
    });
    if (parent)
        parent->m_Children.push_back(std::move(self));
    else
        scene->m_Roots.push_back(std::move(self));
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    // Giving the current parent again does nothing, so it does not move the node to the end of its
    // siblings.
    if (parent == m_Parent)
        return;
    // A loop would cut the subtree off from its scene and make every walk up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw InvalidOperation("A node cannot become a child of its own subtree.");
    // The world pose and activity must be read before the link changes, because they are worked
    // out through the old parent.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    bool wasActive = m_ActiveInHierarchy;
    SetParentLink(parent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        if (parent) {
            Vector3 parentScale = parent->LossyScale();
            // World scale 6 under a parent of scale 2 becomes local scale 3. A parent scale of 0
            // cannot be divided out, so the world value is kept.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            m_LocalScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                            divide(scale.z, parentScale.z)};
        } else {
            m_LocalScale = scale;
        }
    }
    MarkTransformDirty();
    // A node without a parent counts as having an active one unless it belongs to a template.
    // World is called only when the effective state changes.
    bool nowActive = m_ActiveSelf && (parent ? parent->m_ActiveInHierarchy : !m_IsTemplate);
    if (nowActive && !wasActive)
        World::Get().Activate(*this);
    else if (!nowActive && wasActive)
        World::Get().Deactivate(*this);
}

// Takes one name per round: "Meshes/Home" looks for "Meshes" among the children, then "Home" below
// it. The first match at each level is final, so a later sibling of the same name is not tried. An
// empty path returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : node->m_Children)
            if (child->Name() == name && !child->m_MarkedForDestroy) {
                next = child.get();
                break;
            }
        node = next;
    }
    return const_cast<Node*>(node);
}

Node& Node::Root() {
    Node* node = this;
    while (node->m_Parent)
        node = node->m_Parent;
    return *node;
}

// Starts at the node itself, so a node counts as a child of itself.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->m_Parent)
        if (node == &ancestor)
            return true;
    return false;
}

std::string Node::Path() const {
    std::string path = Name();
    for (const Node* node = m_Parent; node; node = node->m_Parent)
        path = node->Name() + "/" + path;
    return path;
}

void Node::SetActive(bool active) {
    if (active == m_ActiveSelf)
        return;
    // The own flag is stored even under an inactive parent, where it has no effect yet.
    m_ActiveSelf = active;
    bool parentActive = m_Parent ? m_Parent->m_ActiveInHierarchy : !m_IsTemplate;
    if (active && parentActive)
        World::Get().Activate(*this);
    else if (!active && m_ActiveInHierarchy)
        World::Get().Deactivate(*this);
}

// Acts on the root, so a call on any descendant moves the whole tree. The early return also
// guarantees that the two root lists below are different ones.
void Node::MakePersistent() {
    Node& root = Root();
    Scene& persistent = World::Get().PersistentScene();
    if (root.m_Scene == &persistent)
        return;
    auto& roots = root.m_Scene->m_Roots;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == &root) {
            persistent.m_Roots.push_back(std::move(*it));
            roots.erase(it);
            break;
        }
    }
    // Sibling and re-parenting code finds a root's list through its scene link, so the link must
    // follow the move, for descendants too.
    root.Walk(true, [&persistent](const Node& node) {
        const_cast<Node&>(node).m_Scene = &persistent;
        return true;
    });
}

// Transform

void Node::MarkTransformDirty() {
    // Rebuilding a matrix also rebuilds those of its ancestors, so below a stale node everything
    // is stale already. The walk can therefore stop at a stale child and just bump its version.
    m_WorldDirty = true;
    ++m_TransformVersion;
    for (const auto& child : m_Children)
        if (!child->m_WorldDirty)
            child->MarkTransformDirty();
        else
            ++child->m_TransformVersion;
}

void Node::SetLocalPosition(const Vector3& position) {
    m_LocalPosition = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
    m_LocalRotation = rotation;
    MarkTransformDirty();
}

void Node::SetLocalScale(const Vector3& scale) {
    m_LocalScale = scale;
    MarkTransformDirty();
}

Vector3 Node::LocalEulerAngles() const {
    return Math::ToEuler(m_LocalRotation);
}

void Node::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Math::Euler(degrees));
}

const Matrix4& Node::LocalToWorld() const {
    // The recursion refreshes stale ancestors first. The returned reference points at the cached
    // matrix, whose contents change when a later read rebuilds it.
    if (m_WorldDirty) {
        Matrix4 local = Math::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
        m_WorldDirty = false;
    }
    return m_LocalToWorld;
}

Matrix4 Node::WorldToLocal() const {
    return Math::SafeInverse(LocalToWorld());
}

Vector3 Node::Position() const {
    // Matrices are column-major, and column 3 holds the translation.
    return Vector3(LocalToWorld()[3]);
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
void Node::SetPosition(const Vector3& position) {
    if (!m_Parent)
        SetLocalPosition(position);
    else
        SetLocalPosition(m_Parent->InverseTransformPoint(position));
}

Quaternion Node::Rotation() const {
    // Built from the local rotations rather than the matrix, so scale cannot distort it. Each
    // ancestor multiplies on the left because its turn applies after those below it.
    Quaternion rotation = m_LocalRotation;
    for (const Node* node = m_Parent; node; node = node->m_Parent)
        rotation = node->m_LocalRotation * rotation;
    return rotation;
}

void Node::SetRotation(const Quaternion& rotation) {
    if (!m_Parent)
        SetLocalRotation(rotation);
    else
        SetLocalRotation(glm::normalize(glm::inverse(m_Parent->Rotation()) * rotation));
}

Vector3 Node::EulerAngles() const {
    return Math::ToEuler(Rotation());
}

void Node::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Math::Euler(degrees));
}

// Multiplies scales axis by axis and ignores rotation, so it can differ from the matrix when a
// rotated node sits under an unevenly scaled parent.
Vector3 Node::LossyScale() const {
    Vector3 scale = m_LocalScale;
    for (const Node* node = m_Parent; node; node = node->m_Parent)
        scale *= node->m_LocalScale;
    return scale;
}

Vector3 Node::TransformPoint(const Vector3& point) const {
    // A fourth component of 1 includes the translation; the vector versions pass 0 to leave it
    // out.
    return Vector3(LocalToWorld() * Vector4(point, 1.0f));
}

Vector3 Node::InverseTransformPoint(const Vector3& point) const {
    const Matrix4& m = LocalToWorld();
    if (m == Matrix4(1.0f))
        return point;  // exact under identity parents
    return Vector3(Math::SafeInverse(m) * Vector4(point, 1.0f));
}

// Applies rotation alone, so length is kept, unlike TransformVector, which also scales.
Vector3 Node::TransformDirection(const Vector3& direction) const {
    return Rotation() * direction;
}

Vector3 Node::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

Vector3 Node::TransformVector(const Vector3& vector) const {
    return Vector3(LocalToWorld() * Vector4(vector, 0.0f));
}

Vector3 Node::InverseTransformVector(const Vector3& vector) const {
    return Vector3(Math::SafeInverse(LocalToWorld()) * Vector4(vector, 0.0f));
}

void Node::Translate(const Vector3& offset, bool inWorld) {
    // A local offset is turned but not scaled: (0, 0, 1) moves one world unit along forward
    // whatever the node's scale.
    SetPosition(Position() + (inWorld ? offset : TransformDirection(offset)));
}

void Node::Rotate(const Vector3& degrees, bool inWorld) {
    // On the left the turn is about the world axes, on the right about the node's own.
    Quaternion turn = Math::Euler(degrees);
    if (inWorld)
        SetRotation(turn * Rotation());
    else
        SetLocalRotation(m_LocalRotation * turn);
}

void Node::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 direction = target - Position();
    // Compares the squared length, so a target closer than about 0.000001 units counts as no
    // direction.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    SetRotation(Math::LookRotation(direction, up));
}

// Components

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& result = *component;
    // The node link and ownership come before waking, so the component can already reach its node
    // and siblings.
    result.m_Node = this;
    m_Components.push_back(std::move(component));
    World& world = World::Get();
    if (m_ActiveInHierarchy) {
        world.WakeComponent(result);
        // Activity is tested again because waking the component may have switched the node off.
        if (m_ActiveInHierarchy && result.m_Enabled)
            world.EnableComponent(result);
    }
    return result;
}

Component* Node::AddComponent(const TypeInfo& type) {
    // The type must be a component before the cast below, which is not checked at run time.
    if (!type.Create || !type.IsComponent)
        return nullptr;
    std::unique_ptr<Component> component(static_cast<Component*>(type.Create()));
    return &Attach(std::move(component));
}

}  // namespace Engine
