#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {

/// A marked point of a piece by which it is placed; its kind is its class.
class AlignableAnchor : public Engine::Component {
public:
    static void Describe(Engine::Schema<AlignableAnchor>& schema);

    /// World x, y of the anchor's node.
    Engine::Vector2 Position() const;
    Engine::Node& Transform() const { return GetNode(); }
};

/// The point a piece stands on; floors align it.
class FootAnchor : public AlignableAnchor {
public:
    static void Describe(Engine::Schema<FootAnchor>& schema);
};

/// The point a piece sits on.
class ButtAnchor : public AlignableAnchor {
public:
    static void Describe(Engine::Schema<ButtAnchor>& schema);
};

}  // namespace KavoPlayset::Core
