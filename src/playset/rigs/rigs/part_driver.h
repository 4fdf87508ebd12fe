#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/scale_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Rigs {

class PartDock;
class RigDriver;

/// The standard mover of a rig part: its springs, then its dock, which carries the parts anchored to it.
class PartDriver : public Engine::Component, public IPartDriver {
public:
    static void Describe(Engine::Schema<PartDriver>& schema);

    int DriverPriority() const override { return m_DriverPriority; }
    /// Takes the driver out of its rig and puts it back in its new place, while it is enabled.
    virtual void SetDriverPriority(int priority);
    void UpdateDriver() override;

    IDock* Dock() const;
    /// Kept only when the dock is a scene component.
    void SetDock(IDock* dock);
    Rigs::PartDock* GetPartDock() const;
    void SetPartDock(Rigs::PartDock* dock);

    /// Each: the one set, else the first on this node, searched for once.
    Core::RotationSpring* GetRotationSpring();
    void SetRotationSpring(Core::RotationSpring* spring) { m_RotationSpring = spring; }
    Core::ScaleSpring* GetScaleSpring();
    void SetScaleSpring(Core::ScaleSpring* spring) { m_ScaleSpring = spring; }
    Core::StretchSpring* GetStretchSpring();
    void SetStretchSpring(Core::StretchSpring* spring) { m_StretchSpring = spring; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Component> m_Dock;  // an IDock
    Engine::Ref<Core::RotationSpring> m_RotationSpring;
    Engine::Ref<Core::ScaleSpring> m_ScaleSpring;
    Engine::Ref<Core::StretchSpring> m_StretchSpring;
    int m_DriverPriority = 0;  // -10..10, higher first

    Engine::Ref<RigDriver> m_RigDriver;
    bool m_RotationSpringSought = false;
    bool m_ScaleSpringSought = false;
    bool m_StretchSpringSought = false;
};

}  // namespace KavoPlayset::Rigs
