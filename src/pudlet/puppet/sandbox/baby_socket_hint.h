#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::PuppetWorld {

/// A growing, pulsing hint that shows a carried baby where a socket is.
class BabySocketHint final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabySocketHint>& schema);
    static constexpr float ShowDistance = 4;
    static constexpr float HideDistance = 4.2f;

    float BaseScale = 0;
    float BaseScaleTarget = 0;
    float Pulse = 0;
    float Timestamp = 0;

    void Show();
    void Hide();
    float Scale() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace Pudlet::PuppetWorld
