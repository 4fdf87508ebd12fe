/*
 * Sets a node's local scale from a per-device factor, halved on request for phones held upright.
 * Apply and Factor both ask Device for the class, which comes from the screen's physical short
 * side, and Factor uses it as an index into m_Factors. The alignment, if there is one, is applied
 * last so that it runs with the new scale in place.
 */
#include "foundation/layout/scale.h"

#include <algorithm>

#include "foundation/layout/align.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"

namespace KavoLayout {

ENGINE_REGISTER(Scale, "KavoLayout.Scale");

constexpr Engine::Vector2 REFERENCE_PHONE_PIXELS{1980.0f, 1080.0f};
constexpr float REFERENCE_PHONE_DPI = 401.0f;
constexpr size_t DEVICE_VALUES = 3;
constexpr float PORTRAIT_PHONE_SHRINK = 0.5f;

void Scale::Describe(Engine::Schema<Scale>& schema) {
    schema.Base<LayoutComponent>();
    schema.Field("m_Align", &Scale::m_Align);
    schema.Field("m_Factors", &Scale::m_Factors);
    schema.Field("m_Preset", &Scale::m_Preset);
    schema.Field("m_HalfScaleInPhonePortrait", &Scale::m_HalfScaleInPhonePortrait);
}

void Scale::Reset() {
    LayoutComponent::Reset();
    m_Factors = {1.0f, 1.0f, 1.0f};
    m_Preset = ScalePreset::None;
    m_HalfScaleInPhonePortrait = false;
}

Engine::Vector2 Scale::DeviceSizeInInches() {
    Engine::Vector2 size(Engine::Device::ScreenSize());
    return Engine::Vector2(std::max(size.x, size.y), std::min(size.x, size.y)) / Engine::Device::Dpi();
}

Engine::Vector2 Scale::PhoneSizeInInches() {
    return REFERENCE_PHONE_PIXELS / REFERENCE_PHONE_DPI;
}

ScaleDevice Scale::Device() {
    // Only the short sides count. The reference is 1080 / 401, about 2.69 inches, so 640 pixels at
    // 326 dpi (1.96) is a phone and 1536 at 264 dpi (5.82) a tablet.
    return DeviceSizeInInches().y <= PhoneSizeInInches().y ? ScaleDevice::Phone : ScaleDevice::Tablet;
}

float Scale::Factor() const {
    // The enum value is the index, so three entries are needed although Device returns only Phone
    // (1) or Tablet (2).
    if (m_Factors.size() != DEVICE_VALUES)
        return 1.0f;
    return m_Factors[static_cast<size_t>(Device())];
}

Align* Scale::GetAlign() {
    if (!m_Align)
        m_Align = GetComponent<Align>();
    return m_Align.Get();
}

void Scale::Apply() {
    Engine::ScreenOrientation orientation = Engine::Device::Orientation();
    bool portrait = orientation == Engine::ScreenOrientation::Portrait ||
                    orientation == Engine::ScreenOrientation::PortraitUpsideDown;
    float half =
        Device() == ScaleDevice::Phone && portrait && m_HalfScaleInPhonePortrait ? PORTRAIT_PHONE_SHRINK : 1.0f;
    // The scale is set, not multiplied in, so repeated calls do not compound: a factor of 0.8
    // halves to 0.4 each time.
    GetNode().SetLocalScale(Engine::Vector3(Factor() * half));
    if (Align* align = GetAlign())
        align->Apply();
}

}  // namespace KavoLayout
