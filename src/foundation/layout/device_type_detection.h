#pragma once

#include "platform/math/types.h"

namespace KavoLayout {

/// Tells whether a screen size in pixels is a phone's.
class IDeviceTypeDetectionPlatform {
public:
    virtual ~IDeviceTypeDetectionPlatform() = default;
    virtual bool IsPhoneSize(Engine::Vector2 size) const = 0;
};

/// By the diagonal in inches, for screens that report their density.
class AndroidDeviceTypeDetectionPlatform final : public IDeviceTypeDetectionPlatform {
public:
    static constexpr float m_MaxPhoneSizeInches = 7.0f;
    bool IsPhoneSize(Engine::Vector2 size) const override;
};

/// By the shape alone: long and narrow screens are phones'.
class DefaultDeviceTypeDetectionPlatform final : public IDeviceTypeDetectionPlatform {
public:
    bool IsPhoneSize(Engine::Vector2 size) const override;
};

/// The detection chosen at first use, by whether the screen reports a density.
namespace DeviceTypeDetection {
bool IsPhoneSize(Engine::Vector2 size);
}

}  // namespace KavoLayout
