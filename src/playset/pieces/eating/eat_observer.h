#pragma once

namespace KavoPlayset::Eating {

class IEater;
class IEdible;

/// Told when a creature has eaten: splats, poop.
class IEatObserver {
public:
    virtual ~IEatObserver() = default;
    virtual void OnDidEat(IEater& eater, IEdible& edible) = 0;
};

}  // namespace KavoPlayset::Eating
