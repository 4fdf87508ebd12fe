#pragma once

#include <unordered_map>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace KavoUtils::Depth {

/// A node of the depth tree. Layers whose nodes are parent and child form a tree that mirrors the scene; each
/// layer owns one slot, Spacing deep, in front of the one before it in tree order, so that what is drawn in
/// front has the higher rank.
class Layer final : public Engine::Component {
public:
    /// Depth grows towards the camera, which looks along +z.
    static constexpr Engine::Vector3 Direction{0.0f, 0.0f, -1.0f};
    static constexpr float Spacing = 0.125f;  // world units per slot

    static void Describe(Engine::Schema<Layer>& schema);

    /// Raised with a layer whenever the tree moves it or one of its ancestors.
    Engine::Event<Layer&> OnDepthDidChange;

    /// Moves a layer into this layer's children, reparenting its node to the matching sibling place.
    void Add(Layer& layer);
    /// A negative index i stands for the insertion point ~i; past the end appends.
    void Insert(int index, Layer& layer);
    /// Takes a child out and puts its node at the top of the scene; later siblings close the gap.
    void Remove(Layer& layer);

    bool Contains(const Layer& layer) const;
    /// A child's index, or where it would go by the sibling order of its node.
    int IndexOf(const Layer& layer) const;
    std::vector<Layer*> GetChildren() const;
    int ChildCount() const { return static_cast<int>(m_ChildList.size()); }
    Layer* Parent();
    Layer& Root();
    /// Slots from the root towards the camera.
    int Rank();
    /// One slot plus the slots of the children.
    float Thickness();
    Engine::Node& Transform() const { return GetNode(); }
    /// -1, 0 or +1 by the sibling order of the two layers' nodes.
    virtual int Compare(const Layer& a, const Layer& b) const;

    static bool IsLayerRegistrationDisabled() { return s_IsLayerRegistrationDisabled; }
    static void SetIsLayerRegistrationDisabled(bool disabled) { s_IsLayerRegistrationDisabled = disabled; }
    /// Rebuilds a tree top-down: every active layer below the root registers again, other nodes lose their z.
    static void RefreshTree(Layer& root);
    static void RefreshTree(const std::vector<Engine::Node*>& nodes);
    static void ClearCachedFields(Layer& layer);
    static void RegisterWithParent(Layer* parent, Layer& child);
    static void DeregisterFromParent(Layer* parent, Layer& child);

private:
    void OnEnable() override;
    void OnDisable() override;

    float LocalDepth() const;
    void ChangeLocalDepth(float delta);
    void NotifyDepthDidChange();
    void InsertChild(int index, Layer& layer);
    void RemoveChild(Layer& layer);
    void ChangeThicknessAt(int index, float deltaThickness, int deltaIndex);
    static void RefreshNode(Engine::Node& node);

    static inline bool s_IsLayerRegistrationDisabled = false;

    std::vector<Engine::Ref<Layer>> m_ChildList;
    std::unordered_map<const Layer*, int> m_ChildTable;
    Engine::Ref<Layer> m_Parent;
    bool m_ParentFound = false;
    float m_Thickness = 0;
};

}  // namespace KavoUtils::Depth
