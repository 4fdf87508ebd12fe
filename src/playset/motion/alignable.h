#pragma once

#include <map>
#include <typeindex>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/capability.h"

namespace Engine {
struct TypeInfo;
}

namespace KavoPlayset::Core {

class Alignable;
class Moveable;

/// An object placed by its anchors.
class IAlignable : public virtual IMoveable {
public:
    virtual Alignable* GetAlignable() const = 0;
};

/// Moves a piece's body so that one of its anchors lands on a given world point.
class Alignable final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Alignable>& schema);

    /// Puts the anchor on the point in one move of the body, between the will- and did-align events; nothing
    /// without the anchor or a body.
    void AlignAnchorWithPoint(AlignableAnchor* anchor, Engine::Vector2 point);

    /// The anchor stored under exactly that class, else nullptr; no class finds nothing.
    AlignableAnchor* GetAnchor(const Engine::TypeInfo* anchorType);
    AlignableAnchor* GetAnchor(std::type_index anchorClass);
    bool HasAnchor(const Engine::TypeInfo* anchorType);
    template <class T>
    T* GetAnchor() {
        return dynamic_cast<T*>(GetAnchor(std::type_index(typeid(T))));
    }
    template <class T>
    bool HasAnchor() {
        return GetAnchor<T>() != nullptr;
    }

    /// The one set, else the first moveable on this node or above, remembered once found.
    Moveable* GetMoveable();

    /// (alignable, anchor, world point)
    Engine::Event<Alignable&, AlignableAnchor&, Engine::Vector2> OnWillAlign;
    Engine::Event<Alignable&, AlignableAnchor&, Engine::Vector2> OnDidAlign;

private:
    /// Built once, on first use, from the anchors on this node and its active descendants.
    const std::map<std::type_index, Engine::Ref<AlignableAnchor>>& Anchors();

    Engine::Ref<Moveable> m_Moveable;
    std::map<std::type_index, Engine::Ref<AlignableAnchor>> m_Anchors;
    bool m_AnchorsBuilt = false;
};

/// Reads the alignable and anchors of any item.
class AlignableUtil {
public:
    template <class Item>
    static Alignable* GetAlignable(const Item* item) {
        const IAlignable* alignable = AsCapability<IAlignable>(item);
        return alignable ? alignable->GetAlignable() : nullptr;
    }
    template <class Item>
    static AlignableAnchor* GetAnchor(const Item* item, const Engine::TypeInfo* anchorType) {
        Alignable* alignable = GetAlignable(item);
        return alignable ? alignable->GetAnchor(anchorType) : nullptr;
    }
};

}  // namespace KavoPlayset::Core
