#pragma once

#include "playset/motion/proximity_point.h"

namespace KavoPlayset::Looking {

/// A point that creatures look at; an edible piece carries one where a mouth should meet it.
class ILookTarget : public Proximity::IProximityPoint {
public:
    virtual bool IsActive() const = 0;
};

}  // namespace KavoPlayset::Looking
