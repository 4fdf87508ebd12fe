#pragma once

#include "pudlet/activities/bath/bath_item.h"

namespace Pudlet::Bath {

/// The sponge: rubbed over the baby it raises suds (the scene does that while it is held), and once thrown off
/// screen it comes back to where it started.
class BathSponge : public BathItem {
public:
    static void Describe(Engine::Schema<BathSponge>& schema);

    Engine::Vector2 StartPosition{0.0f};

    /// Back at the start, at rest.
    void Reappear();
    /// A random point of its bounds, so that bubbles come from all over it.
    Engine::Vector2 BubbleSpawnPoint() override;

protected:
    void OnStart() override;
};

}  // namespace Pudlet::Bath
