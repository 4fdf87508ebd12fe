#pragma once

#include "pudlet/activities/bath/bath_item.h"

namespace Pudlet::Bath {

/// A floating bath toy; its class alone tells the scene that the item is a toy.
class BathToy : public BathItem {
public:
    static void Describe(Engine::Schema<BathToy>& schema);
};

}  // namespace Pudlet::Bath
