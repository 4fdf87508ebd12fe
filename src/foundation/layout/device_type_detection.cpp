/*
 * Decides whether a screen is a phone's, by its diagonal in inches or by its proportions; one of
 * the two rules is picked on the first call and kept for the rest of the run.
 */
#include "foundation/layout/device_type_detection.h"

#include <cmath>
#include <limits>
#include <memory>

#include "platform/device/device.h"

namespace KavoLayout {

constexpr float PHONE_MIN_ASPECT = 1.382353f;  // long side over short side

bool AndroidDeviceTypeDetectionPlatform::IsPhoneSize(Engine::Vector2 size) const {
    float dpi = Engine::Device::Dpi();
    // 1920x1080 at 401 dpi is about 5.5 inches across, under the limit of 7.
    Engine::Vector2 inches = size / dpi;
    return std::sqrt(inches.x * inches.x + inches.y * inches.y) < m_MaxPhoneSizeInches;
}

bool DefaultDeviceTypeDetectionPlatform::IsPhoneSize(Engine::Vector2 size) const {
    // Longer over shorter gives the same answer in both orientations: 1136x640 is 1.775, a phone,
    // and 1024x768 is 1.333, not one.
    float aspect = size.x > size.y ? size.x / size.y : size.y / size.x;
    return aspect > PHONE_MIN_ASPECT;
}

namespace DeviceTypeDetection {

bool IsPhoneSize(Engine::Vector2 size) {
    // A density of zero fails this test, so the rule that divides by it is not chosen.
    static const std::unique_ptr<IDeviceTypeDetectionPlatform> s_DetectionPlatform =
        Engine::Device::Dpi() > std::numeric_limits<float>::denorm_min()
            ? std::unique_ptr<IDeviceTypeDetectionPlatform>(std::make_unique<AndroidDeviceTypeDetectionPlatform>())
            : std::make_unique<DefaultDeviceTypeDetectionPlatform>();
    return s_DetectionPlatform->IsPhoneSize(size);
}

}  // namespace DeviceTypeDetection
}  // namespace KavoLayout
