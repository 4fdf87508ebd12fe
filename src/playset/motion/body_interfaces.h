#pragma once

#include "platform/math/types.h"

namespace KavoPlayset::Core {

class Moveable;
class Grabbable;
class Rotatable;
class Scaleable;
class Stretchable;

/// An object that has a translational body.
class IMoveable {
public:
    virtual ~IMoveable() = default;
    /// The object's body, or nullptr.
    virtual Moveable* GetMoveable() const = 0;
};

/// An object with a mass.
class IMass {
public:
    virtual ~IMass() = default;
    virtual float Mass() const = 0;
};

/// Takes a 2D push in world units per frame squared, times mass.
class IForceable {
public:
    virtual ~IForceable() = default;
    virtual void ApplyForce(Engine::Vector2 force) = 0;
};

/// Takes a turning push about z.
class ITorqueable {
public:
    virtual ~ITorqueable() = default;
    virtual void ApplyTorque(float torque) = 0;
};

/// An object that a finger can take hold of.
class IGrabbable {
public:
    virtual ~IGrabbable() = default;
    /// The object's grabbable, or nullptr.
    virtual Grabbable* GetGrabbable() const = 0;
};

/// An object that a finger drags by its body: a grabbable with a moveable, nothing more. Interfaces that extend
/// these capabilities inherit them virtually, so that a piece that reaches one by several roads has it once.
class IDraggable : public virtual IGrabbable, public virtual IMoveable {};

/// An object that turns.
class IRotatable {
public:
    virtual ~IRotatable() = default;
    virtual Rotatable* GetRotatable() const = 0;
};

/// An object that grows.
class IScaleable {
public:
    virtual ~IScaleable() = default;
    virtual Scaleable* GetScaleable() const = 0;
};

/// An object that squashes and stretches.
class IStretchable {
public:
    virtual ~IStretchable() = default;
    virtual Stretchable* GetStretchable() const = 0;
};

}  // namespace KavoPlayset::Core
