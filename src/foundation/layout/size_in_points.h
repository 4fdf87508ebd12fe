#pragma once

#include "foundation/layout/artboard_element.h"

namespace KavoLayout {

/// Gives its node a height in device points for each class of device, then re-anchors what lies below it.
class SizeInPoints final : public ArtboardElement {
public:
    static constexpr float DefaultPhoneToPadRatio = 1.584f;
    static constexpr float DefaultPhoneToPadScale = 0.66f;
    static constexpr float DefaultPhoneToAndroidRatio = 2.14f;

    static void Describe(Engine::Schema<SizeInPoints>& schema);

    /// World and local heights of the element's bounds.
    float Height();
    float HeightLocal();
    /// The element's height on screen in points, at least 1.
    float HeightInPoints();
    /// Scales the node to be that many points high; an element with no height is left alone.
    void SetHeightInPoints(float points);

    /// Derives the three heights from the element as authored, once.
    void Init();
    void ApplyScale();
    void ApplyAnchors();
    void Apply() override;

    int HeightInPointsKindle = 0;
    int HeightInPointsPad = 0;
    int HeightInPointsPhone = 0;
    bool IsDeviceSpecific = true;

protected:
    void Reset() override;

private:
    bool m_Initialized = false;
};

}  // namespace KavoLayout
