#pragma once

#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Looking {
class ILookTarget;
}

namespace KavoPlayset::Rigs::Behaviours {

/// A behaviour that looks at a target.
class ILookBehaviour : public virtual IRigBehaviour {
public:
    virtual Looking::ILookTarget* Target() const = 0;
    virtual void SetTarget(Looking::ILookTarget* target) = 0;
};

}  // namespace KavoPlayset::Rigs::Behaviours
