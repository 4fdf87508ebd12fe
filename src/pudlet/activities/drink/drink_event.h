#pragma once

#include "platform/scene/enum_name.h"

namespace Pudlet::Drink {

/// What happens to the baby in the drink. The names are those of the puppet's face behaviours in the scene.
enum class DrinkEvent {
    OnPickupBottle = 0,
    OnDropBottle = 1,
    OnGiveBottle = 2,
    OnDrink = 3,
    OnDrinkEndByBaby = 4,
    OnDrinkEndByEmpty = 5,
    OnDrinkEndByPlayer = 6,
    OnPoke = 7,
    OnBored = 8,
};

}  // namespace Pudlet::Drink

ENGINE_ENUM(Pudlet::Drink::DrinkEvent, {{"OnPickupBottle", Pudlet::Drink::DrinkEvent::OnPickupBottle},
                                        {"OnDropBottle", Pudlet::Drink::DrinkEvent::OnDropBottle},
                                        {"OnGiveBottle", Pudlet::Drink::DrinkEvent::OnGiveBottle},
                                        {"OnDrink", Pudlet::Drink::DrinkEvent::OnDrink},
                                        {"OnDrinkEndByBaby", Pudlet::Drink::DrinkEvent::OnDrinkEndByBaby},
                                        {"OnDrinkEndByEmpty", Pudlet::Drink::DrinkEvent::OnDrinkEndByEmpty},
                                        {"OnDrinkEndByPlayer", Pudlet::Drink::DrinkEvent::OnDrinkEndByPlayer},
                                        {"OnPoke", Pudlet::Drink::DrinkEvent::OnPoke},
                                        {"OnBored", Pudlet::Drink::DrinkEvent::OnBored}});

namespace Pudlet::Drink {

/// The face behaviour's name for an event.
inline const char* BehaviourName(DrinkEvent event) {
    return Engine::EnumName(event);
}

}  // namespace Pudlet::Drink
