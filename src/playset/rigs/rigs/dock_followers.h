#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Rigs {

class PartDock;

/// Copies one side of a dock's pose onto its own node at every update of the dock; older content's kind, kept
/// working (moveable docks and anchors replace it).
class DockFollower : public Engine::Component {
public:
    Rigs::PartDock* Dock() const { return m_Dock.Get(); }
    /// Follows the new dock at once while enabled.
    void SetDock(Rigs::PartDock* dock);
    Engine::Node& Transform() const { return GetNode(); }

protected:
    template <class T>
    static void DescribeDock(Engine::Schema<T>& schema) {
        schema.Field("m_Dock", &T::m_Dock);
    }
    virtual void Follow(Engine::Node& dock) = 0;

    Engine::Ref<Rigs::PartDock> m_Dock;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    void OnDockUpdated(IDock& dock);
};

/// Turns its node as the dock is turned in the world.
class AlignWithDock final : public DockFollower {
public:
    static void Describe(Engine::Schema<AlignWithDock>& schema);

private:
    friend class DockFollower;
    void Follow(Engine::Node& dock) override;
};

/// Gives its node the dock's local scale.
class ScaleWithDock final : public DockFollower {
public:
    static void Describe(Engine::Schema<ScaleWithDock>& schema);

private:
    friend class DockFollower;
    void Follow(Engine::Node& dock) override;
};

}  // namespace KavoPlayset::Rigs
