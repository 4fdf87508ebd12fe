#pragma once

#include <memory>
#include <vector>

#include "platform/math/curve.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

/// A colour ramp, one column per colour gradient, and a progress along it, handed to the node's renderer as
/// "_MainTex" and "_Progress" for its material to shade the sky by.
class SkyGradient final : public Engine::Component {
public:
    static constexpr int GRADIENT_MAX_COLORS = 128;  // rows of the ramp

    static void Describe(Engine::Schema<SkyGradient>& schema);

    float Progress() const { return m_Interval; }
    /// Clamped to [0, 1] and applied at once.
    void SetProgress(float progress);
    const std::shared_ptr<Engine::Texture2D>& ColorRamp() const { return m_ColorRamp; }

private:
    void OnStart() override;
    void BuildRamp();
    void ApplyProgress();

    float m_Interval = 0;  // 0 to 1
    std::vector<Engine::Gradient> m_GradientColors;
    std::shared_ptr<Engine::Texture2D> m_ColorRamp;
};

}  // namespace KavoUtils
