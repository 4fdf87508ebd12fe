#pragma once

namespace Pudlet::Drink {

/// Where a bottle is: on an arm, falling or lying, on its way to the mouth, at the mouth, or under a finger.
enum class BottleState {
    Unknown = 0,
    AttachedToTentacle = 1,
    Dynamic = 2,
    PrepareToDrink = 3,
    Drinking = 4,
    Dragging = 5
};

}  // namespace Pudlet::Drink
