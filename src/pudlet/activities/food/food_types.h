#pragma once

#include <cstdint>

#include "platform/scene/schema.h"

namespace Pudlet::Food {

/// The kinds of food a bowl holds. It labels the bowl templates; the play does not read it.
enum class FoodTypes : int32_t { Apple = 0, Banana = 1, Strawberry = 2, Pea = 3, Broccoli = 4, Carrot = 5 };

}  // namespace Pudlet::Food

ENGINE_ENUM(Pudlet::Food::FoodTypes, {{"Apple", Pudlet::Food::FoodTypes::Apple},
                                      {"Banana", Pudlet::Food::FoodTypes::Banana},
                                      {"Strawberry", Pudlet::Food::FoodTypes::Strawberry},
                                      {"Pea", Pudlet::Food::FoodTypes::Pea},
                                      {"Broccoli", Pudlet::Food::FoodTypes::Broccoli},
                                      {"Carrot", Pudlet::Food::FoodTypes::Carrot}});
