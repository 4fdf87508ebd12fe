#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoTouch {
class Touch;
}

namespace Pudlet::BabyPuppet {

class Arm;
class BodyPart;
class Face;
class Head;
class Puppet;
class Torso;

/// Base of every controller, animator and behaviour of the puppet: knows its puppet and the puppet's main parts.
class BaseController : public Engine::Component {
public:
    static void Describe(Engine::Schema<BaseController>& schema);

    /// The first puppet on this node or its ancestors, searched again once it is gone.
    Puppet* GetPuppet();
    Engine::Node& Transform() const { return GetNode(); }
    Torso* GetTorso();
    Face* GetFace();
    const std::vector<BodyPart*>& BodyParts();
    Head* GetHead();
    Arm* ArmLeft();
    Arm* ArmRight();
    /// The touch's screen point as a world point at this controller's depth.
    Engine::Vector2 WorldPointForTouch(const KavoTouch::Touch& touch) const;

    /// The per-frame work, when the puppet calls for it.
    virtual void ApplyUpdate() {}

private:
    Engine::Ref<Puppet> m_Puppet;
};

}  // namespace Pudlet::BabyPuppet
