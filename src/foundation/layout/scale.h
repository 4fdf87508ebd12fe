#pragma once

#include <vector>

#include "foundation/layout/layout_component.h"
#include "platform/math/types.h"

namespace KavoLayout {

class Align;

enum class ScaleDevice { Unknown = 0, Phone = 1, Tablet = 2 };
enum class ScalePreset { None = 0, Phone = 1, Tablet = 2, Custom = 3 };

/// Scales its node by a factor for the class of device it runs on, then re-aligns it.
class Scale final : public LayoutComponent {
public:
    static void Describe(Engine::Schema<Scale>& schema);

    /// Phone when the screen's smaller side is no longer than the reference phone's.
    static ScaleDevice Device();
    /// (longer side, shorter side) in inches.
    static Engine::Vector2 DeviceSizeInInches();
    static Engine::Vector2 PhoneSizeInInches();

    /// The factor for this device; 1 unless there is one factor per device value.
    float Factor() const;
    Align* GetAlign();
    void SetAlign(Align* align) { m_Align = align; }
    bool HalfScaleInPhonePortrait() const { return m_HalfScaleInPhonePortrait; }
    void Apply() override;

protected:
    void Reset() override;

private:
    Engine::Ref<Align> m_Align;
    std::vector<float> m_Factors{1.0f, 1.0f, 1.0f};  // by ScaleDevice
    ScalePreset m_Preset = ScalePreset::None;        // where the factors came from; never read here
    bool m_HalfScaleInPhonePortrait = false;
};

}  // namespace KavoLayout
