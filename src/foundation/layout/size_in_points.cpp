/*
 * Keeps an element at a chosen height in device points by scaling its node. Apply runs three steps
 * in order: Init measures the element once and derives a height for each device class, ApplyScale
 * picks one of them and sets the scale, and ApplyAnchors refreshes the anchors below. World units
 * and points are related through the visible board, whose height corresponds to the screen's
 * height in points.
 */
#include "foundation/layout/size_in_points.h"

#include <algorithm>

#include "foundation/layout/anchor.h"
#include "foundation/layout/screen_utility.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace KavoLayout {

ENGINE_REGISTER(SizeInPoints, "KavoLayout.SizeInPoints");

void SizeInPoints::Describe(Engine::Schema<SizeInPoints>& schema) {
    schema.Base<ArtboardElement>();
    schema.Field("HeightInPointsKindle", &SizeInPoints::HeightInPointsKindle);
    schema.Field("HeightInPointsPad", &SizeInPoints::HeightInPointsPad);
    schema.Field("HeightInPointsPhone", &SizeInPoints::HeightInPointsPhone);
    schema.Field("IsDeviceSpecific", &SizeInPoints::IsDeviceSpecific);
    schema.Field("m_Initialized", &SizeInPoints::m_Initialized);
}

void SizeInPoints::Reset() {
    ArtboardElement::Reset();
    IsDeviceSpecific = true;
    // The next Apply derives the heights again, overwriting those still held in the fields.
    m_Initialized = false;
    GetNode().SetLocalScale(Engine::Vector3(1.0f));
}

float SizeInPoints::Height() {
    return GetBounds().Size().y;
}

float SizeInPoints::HeightLocal() {
    return LocalBounds().Size().y;
}

float SizeInPoints::HeightInPoints() {
    // An element 100 units high on a 640-unit board fills 100 / 640 of a 320-point screen, which
    // is 50 points.
    return std::max(1.0f, ScreenUtility::CalculateHeightInPoints() * Height() / ArtboardHeight());
}

void SizeInPoints::SetHeightInPoints(float points) {
    float local = HeightLocal();
    // Nothing to scale by: a scale from a zero height would be infinite.
    if (local == 0.0f)
        return;
    // The local height leaves out the node's current scale, so repeated calls agree. For 100
    // points with a local height of 100, a 640-unit board and a 320-point screen, the scale is 100
    // * 640 / (320 * 100) = 2.
    float scale = std::max(1.0f, points) * ArtboardHeight() / (ScreenUtility::CalculateHeightInPoints() * local);
    GetNode().SetLocalScale(Engine::Vector3(scale));
}

void SizeInPoints::Init() {
    // An element with no height yet stays uninitialized, so a later Apply tries again.
    if (m_Initialized || !(Height() > 0.0f))
        return;
    if (ScreenUtility::IsPhone()) {
        // The scale must be set before measuring, because HeightInPoints reads the bounds as they
        // are now.
        GetNode().SetLocalScale(Engine::Vector3(1.0f));
        HeightInPointsPhone = Engine::Math::RoundToInt(HeightInPoints());
        // A phone height of 50 gives 79 here (79.2 rounded) and 107 for HeightInPointsKindle
        // below.
        HeightInPointsPad = Engine::Math::RoundToInt(HeightInPoints() * DefaultPhoneToPadRatio);
    } else {
        GetNode().SetLocalScale(Engine::Vector3(DefaultPhoneToPadScale));
        HeightInPointsPad = Engine::Math::RoundToInt(HeightInPoints());
        HeightInPointsPhone = Engine::Math::RoundToInt(HeightInPoints() / DefaultPhoneToPadRatio);
    }
    HeightInPointsKindle =
        Engine::Math::RoundToInt(static_cast<float>(HeightInPointsPhone) * DefaultPhoneToAndroidRatio);
    m_Initialized = true;
}

void SizeInPoints::ApplyScale() {
    // Until Init succeeds the heights may still be 0, and the node keeps its scale.
    if (!m_Initialized)
        return;
    HeightInPointsPad = std::max(HeightInPointsPad, 1);
    HeightInPointsPhone = std::max(HeightInPointsPhone, 1);
    int points = HeightInPointsPhone;
    // Without IsDeviceSpecific the phone height serves every device. IsPhone is false on Android,
    // so the Kindle height is reached there.
    if (IsDeviceSpecific && !ScreenUtility::IsPhone())
        points = ScreenUtility::IsKindle() ? HeightInPointsKindle : HeightInPointsPad;
    SetHeightInPoints(static_cast<float>(points));
}

void SizeInPoints::ApplyAnchors() {
    for (Anchor* anchor : GetNode().GetComponentsInChildren<Anchor>())
        anchor->Apply();
}

void SizeInPoints::Apply() {
    Init();
    ApplyScale();
    ApplyAnchors();
}

}  // namespace KavoLayout
