#pragma once

#include "playset/motion/body_interfaces.h"
#include "playset/motion/capability.h"

namespace KavoPlayset::Core {

/// Reads the turning body of any item.
class RotatableUtil {
public:
    template <class Item>
    static Rotatable* GetRotatable(const Item* item) {
        const IRotatable* rotatable = AsCapability<IRotatable>(item);
        return rotatable ? rotatable->GetRotatable() : nullptr;
    }
};

/// Reads the growing body of any item.
class ScaleableUtil {
public:
    template <class Item>
    static Scaleable* GetScaleable(const Item* item) {
        const IScaleable* scaleable = AsCapability<IScaleable>(item);
        return scaleable ? scaleable->GetScaleable() : nullptr;
    }
};

/// Reads the stretching body of any item.
class StretchableUtil {
public:
    template <class Item>
    static Stretchable* GetStretchable(const Item* item) {
        const IStretchable* stretchable = AsCapability<IStretchable>(item);
        return stretchable ? stretchable->GetStretchable() : nullptr;
    }
};

}  // namespace KavoPlayset::Core
