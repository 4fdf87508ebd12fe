/*
 * Bakes the colour gradients into a texture once at start and passes it, with the progress, to the
 * node's renderer. BuildRamp and ApplyProgress each set one property of the renderer's block.
 * SetProgress goes through ApplyProgress alone, so moving along the ramp doesn't rebuild the
 * texture.
 */
#include "foundation/behaviours/sky_gradient.h"

#include "platform/math/math.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"

namespace KavoUtils {

ENGINE_REGISTER(SkyGradient, "KavoUtils.SkyGradient");

void SkyGradient::Describe(Engine::Schema<SkyGradient>& schema) {
    schema.Field("m_Interval", &SkyGradient::m_Interval);
    schema.Field("m_GradientColors", &SkyGradient::m_GradientColors);
}

void SkyGradient::OnStart() {
    BuildRamp();
    ApplyProgress();
}

void SkyGradient::SetProgress(float progress) {
    m_Interval = Engine::Math::Clamp01(progress);
    ApplyProgress();
}

void SkyGradient::BuildRamp() {
    auto* renderer = GetComponent<Engine::Renderer>();
    if (!renderer)
        return;
    // An empty list would give a texture of width 0, so one black-to-white gradient is added and
    // stays in the list.
    if (m_GradientColors.empty()) {
        Engine::Gradient blackToWhite;
        blackToWhite.SetKeys({{Engine::Color(0, 0, 0, 1), 0.0f}, {Engine::Color(1.0f), 1.0f}},
                             {{1.0f, 0.0f}, {1.0f, 1.0f}});
        m_GradientColors.push_back(blackToWhite);
    }
    int width = static_cast<int>(m_GradientColors.size());
    // An existing texture of the right size is filled again rather than replaced.
    if (!m_ColorRamp || m_ColorRamp->Width() != width || m_ColorRamp->Height() != GRADIENT_MAX_COLORS) {
        m_ColorRamp = std::make_shared<Engine::Texture2D>(width, GRADIENT_MAX_COLORS);
        m_ColorRamp->SetFilterMode(Engine::FilterMode::Bilinear);
        m_ColorRamp->SetWrapMode(Engine::TextureWrapMode::Clamp);
    }
    std::vector<Engine::Color32> pixels(static_cast<size_t>(width * GRADIENT_MAX_COLORS));
    for (int row = 0; row < GRADIENT_MAX_COLORS; ++row) {
        // Dividing by 127 rather than 128 makes row 0 sample position 0 and row 127 exactly 1, so
        // both end colours are included.
        float position = static_cast<float>(row) / static_cast<float>(GRADIENT_MAX_COLORS - 1);
        for (int column = 0; column < width; ++column)
            pixels[static_cast<size_t>(row * width + column)] =
                Engine::Color32::From(m_GradientColors[static_cast<size_t>(column)].Evaluate(position));
    }
    m_ColorRamp->SetPixels(std::move(pixels));
    m_ColorRamp->Apply();
    Engine::MaterialPropertyBlock block;
    // Read first and written back whole, so that other properties in the block, such as the
    // progress, are kept.
    renderer->GetPropertyBlock(block);
    block.SetTexture("_MainTex", m_ColorRamp);
    renderer->SetPropertyBlock(block);
}

void SkyGradient::ApplyProgress() {
    // Without a renderer there is nothing to hand the progress to; it is kept for when one is asked.
    auto* renderer = GetComponent<Engine::Renderer>();
    if (!renderer)
        return;
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetFloat("_Progress", m_Interval);
    renderer->SetPropertyBlock(block);
}

}  // namespace KavoUtils
