#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace Engine {

class Scene;
struct TypeInfo;

/// One scene object: a 3D transform, a name, layer, tag and active flag, children and components.
class Node final : public Object {
public:
    /// Makes a node. Without a parent it becomes a root of the active scene.
    static Node& Create(std::string name = "Node", Node* parent = nullptr);
    /// Copies a node and its subtree (stored fields only), remapping references inside the copy.
    static Node& Clone(const Node& original, Node* parent = nullptr, bool keepWorldPose = false);
    /// Destroys at the end of this frame; the object disables first.
    static void Destroy(Object& object);
    /// Destroys now. Not for use while the node's own hooks run.
    static void DestroyImmediate(Object& object);

    ~Node() override;

    // Nodes come from the scene's slab, in creation order.
    static void* operator new(size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, size_t size, std::align_val_t alignment);

    // Hierarchy
    Node* Parent() const { return m_Parent; }
    /// Re-parents, keeping the world pose unless told otherwise, and appends as the last child.
    void SetParent(Node* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return m_Children.size(); }
    Node& Child(size_t index) const { return *m_Children[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// A descendant by a path of names ("Meshes/Home"), or nullptr.
    Node* Find(std::string_view path) const;
    Node& Root();
    bool IsChildOf(const Node& ancestor) const;
    /// The path of names from the root down, joined with '/'.
    std::string Path() const;

    // Activity
    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsMarkedForDestroy() const { return m_MarkedForDestroy; }

    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    const std::string& Tag() const { return m_Tag ? *m_Tag : Untagged(); }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return Tag() == tag; }
    Scene* GetScene() const;

    // Transform: local parts
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale);
    /// Degrees, each read back in [0, 360).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // Transform: world
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 LossyScale() const;
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Vector3 Right() const { return TransformDirection({1, 0, 0}); }
    Vector3 Up() const { return TransformDirection({0, 1, 0}); }
    Vector3 Forward() const { return TransformDirection({0, 0, 1}); }
    void Translate(const Vector3& offset, bool inWorld = false);
    void Rotate(const Vector3& degrees, bool inWorld = false);
    /// Turns forward towards a point; a zero direction leaves the rotation alone.
    void LookAt(const Vector3& target, const Vector3& up = {0, 1, 0});
    /// Bumped whenever this node's world matrix may have changed.
    uint32_t TransformVersion() const { return m_TransformVersion; }

    // Components
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component* AddComponent(const TypeInfo& type);
    size_t ComponentCount() const { return m_Components.size(); }
    Component& GetComponentAt(size_t index) const { return *m_Components[index]; }

    /// The first component that is a T (class or interface), in component order, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->m_MarkedForDestroy)
                return typed;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : m_Components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->m_MarkedForDestroy)
                out.push_back(typed);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    /// Depth first from this node, which is always searched; descendants are judged by their own active flags.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&found](const Node& node) {
            found = node.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&out](const Node& node) {
            node.GetComponents(out);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Node* node = this; node; node = node->m_Parent) {
            if (!includeInactive && !node->m_ActiveInHierarchy)
                continue;
            if (T* found = node->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    /// Keeps this root across scene loads.
    void MakePersistent();
    bool IsTemplate() const { return m_IsTemplate; }

private:
    friend class World;
    friend class Scene;
    friend class SceneLoader;
    friend class Component;

    Node() = default;
    Component& Attach(std::unique_ptr<Component> component);
    /// Visits this node, then its descendants depth first; the visitor returns false to stop.
    template <class Visit>
    bool Walk(bool includeInactive, const Visit& visit) const {
        if (!visit(*this))
            return false;
        for (const auto& child : m_Children) {
            if (!includeInactive && !child->m_ActiveSelf)
                continue;
            if (!child->Walk(includeInactive, visit))
                return false;
        }
        return true;
    }
    void MarkTransformDirty();
    void SetParentLink(Node* parent);
    static const std::string& Untagged();

    // Laid out for the frame. Nodes sit in cache-line-aligned slots; the second line holds all that moving a node
    // touches (its position, dirty flag, version and children), so a frame of moves reads one line a node. The
    // first line is the base object's and what a frame never reads; the world matrix and rotation come after.
    Scene* m_Scene = nullptr;
    std::unique_ptr<std::string> m_Tag;  // none while untagged
    int m_Layer = 0;

    alignas(64) std::vector<std::unique_ptr<Node>> m_Children;
    Vector3 m_LocalPosition{0.0f};
    uint32_t m_TransformVersion = 0;
    mutable bool m_WorldDirty = true;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_MarkedForDestroy = false;
    bool m_IsTemplate = false;
    Node* m_Parent = nullptr;

    Quaternion m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_LocalScale{1.0f};
    mutable Matrix4 m_LocalToWorld{1.0f};
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <class T>
T* Component::GetComponent() const {
    return m_Node->GetComponent<T>();
}

}  // namespace Engine
