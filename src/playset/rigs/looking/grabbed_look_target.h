#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/grabbable.h"
#include "playset/rigs/looking/look_target.h"

namespace KavoPlayset::Looking {

class LookTargetMap;

/// Makes a held piece something creatures look at: it is in the scene's look-target map from grab to release.
class GrabbedLookTarget final : public Engine::Component, public Core::IGrabbable, public ILookTarget {
public:
    static void Describe(Engine::Schema<GrabbedLookTarget>& schema);

    Core::Grabbable* GetGrabbable() const override { return m_Grabbable.Get(); }
    void SetGrabbable(Core::Grabbable* grabbable) { m_Grabbable = grabbable; }
    /// The first map on the target's object or above, kept once found.
    LookTargetMap* Map();
    Engine::Vector2 Position() const override;
    Engine::Node& Transform() const { return GetNode(); }
    /// In a live map.
    bool IsActive() const override;

    void Activate();
    void Deactivate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);

    Engine::Ref<Core::Grabbable> m_Grabbable;  // as set; not looked up
    mutable Engine::Ref<LookTargetMap> m_Map;
    Engine::Ref<Core::Grabbable> m_Listened;
    Engine::Connection m_GrabConnection;
    Engine::Connection m_ReleaseConnection;
};

}  // namespace KavoPlayset::Looking
