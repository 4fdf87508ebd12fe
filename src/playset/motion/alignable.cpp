/*
 * Moves a body so that a chosen anchor comes to lie on a given point, and finds anchors by their
 * class. The first lookup gathers the anchors into a map that later lookups reuse, so anchors
 * added afterwards are not found.
 */
#include "playset/motion/alignable.h"

#include <stdexcept>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/type_info.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Alignable, "KavoPlayset.Core.Alignable");

void Alignable::Describe(Engine::Schema<Alignable>& schema) {
    schema.Field("m_Moveable", &Alignable::m_Moveable);
}

Moveable* Alignable::GetMoveable() {
    return CachedInParent(m_Moveable, GetNode());
}

void Alignable::AlignAnchorWithPoint(AlignableAnchor* anchor, Engine::Vector2 point) {
    Moveable* moveable = GetMoveable();
    if (!anchor || !moveable)
        return;
    OnWillAlign(*this, *anchor, point);
    // Shifts the body by the gap between anchor and point: with the body at (5, 5), the anchor at
    // (5, 3) and the point (5, 0), the body goes to (5, 2). Positions are read after OnWillAlign,
    // so a move made by a listener is counted.
    moveable->SetPosition(moveable->Position() + (point - anchor->Position()));
    OnDidAlign(*this, *anchor, point);
}

const std::map<std::type_index, Engine::Ref<AlignableAnchor>>& Alignable::Anchors() {
    if (m_AnchorsBuilt)
        return m_Anchors;
    // Marked built first: a duplicate fails the build, and the anchors entered before it stay.
    m_AnchorsBuilt = true;
    for (AlignableAnchor* anchor : GetNode().GetComponentsInChildren<AlignableAnchor>()) {
        // The key is the anchor's actual class, so a lookup by a base class does not find it.
        std::type_index kind(typeid(*anchor));
        // The first anchor of a class keeps its entry; after the throw, later calls return the map
        // as it stands without throwing again.
        if (!m_Anchors.emplace(kind, Engine::Ref<AlignableAnchor>(anchor)).second)
            throw std::invalid_argument("Two anchors of the class " + Engine::TypeRegistry::DisplayName(kind) +
                                        " under the alignable " + GetNode().Path());
    }
    return m_Anchors;
}

AlignableAnchor* Alignable::GetAnchor(std::type_index anchorClass) {
    const auto& anchors = Anchors();
    auto found = anchors.find(anchorClass);
    return found == anchors.end() ? nullptr : found->second.Get();
}

AlignableAnchor* Alignable::GetAnchor(const Engine::TypeInfo* anchorType) {
    return anchorType ? GetAnchor(anchorType->Cpp) : nullptr;
}

bool Alignable::HasAnchor(const Engine::TypeInfo* anchorType) {
    return anchorType && Anchors().count(anchorType->Cpp) > 0;
}

}  // namespace KavoPlayset::Core
