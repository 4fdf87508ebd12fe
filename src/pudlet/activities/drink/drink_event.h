#pragma once

#include <array>
#include <string>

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

/// The face behaviour's name for an event.
inline const std::string& BehaviourName(DrinkEvent event) {
    static const std::array<std::string, 9> names = {
        "OnPickupBottle",    "OnDropBottle",       "OnGiveBottle", "OnDrink", "OnDrinkEndByBaby",
        "OnDrinkEndByEmpty", "OnDrinkEndByPlayer", "OnPoke",       "OnBored"};
    return names[static_cast<size_t>(event)];
}

}  // namespace Pudlet::Drink
