#pragma once

#include "pudlet/activities/bath/bath_item.h"

namespace Pudlet::Utils {
class RopeDrawer;
}

namespace Pudlet::Bath {

class HoseAnchor;

/// The hand shower: a bath item on a hose. Its frame step is run by the stream controller, so that the nozzle,
/// its rope and the stream move in one order; it has no water forces and makes no drag bubbles.
class HoseNozzle : public BathItem {
public:
    static void Describe(Engine::Schema<HoseNozzle>& schema);

    HoseAnchor* Anchor() const;
    void SetAnchor(HoseAnchor* anchor);
    Utils::RopeDrawer* Rope() const;
    void SetRope(Utils::RopeDrawer* rope);

    void ApplyUpdate();
    void ApplyHoseForce();

protected:
    void OnUpdate() override;

private:
    Engine::Ref<HoseAnchor> m_Anchor;
    Engine::Ref<Utils::RopeDrawer> m_Rope;
};

}  // namespace Pudlet::Bath
