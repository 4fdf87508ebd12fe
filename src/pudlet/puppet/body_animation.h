#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/curve.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_types.h"

namespace Pudlet::BabyPuppet {

/// Marks a curve for the authoring tool's curve drawer; nothing at run time.
struct CurveAttribute {
    Engine::AnimationCurve Curve;
};

/// One curve of a body animation: a swivel or stretch of one part, normalised to its own key range and mapped
/// onto an amount range.
struct BodyAnimationCurve {
    BodyPartKey PartKey = BodyPartKey::Torso;
    BodyPartMotionKey MotionKey = BodyPartMotionKey::Swivel;
    Engine::AnimationCurve Curve;
    float MinKeyAmount = 0;  // -1 to 1
    float MaxKeyAmount = 1;
    float m_MinKeyValue = 0;
    float m_MaxKeyValue = 0;

    static void Describe(Engine::Schema<BodyAnimationCurve>& schema);
    /// One key at time 0 with value 0, amounts 0 to 1.
    static BodyAnimationCurve Create(BodyPartKey part, BodyPartMotionKey motion);

    /// Measures the smallest and largest key value again.
    void RefreshKeyRange();
    float ValueRange() const;
    float AmountRange() const { return MaxKeyAmount - MinKeyAmount; }
    float LocalTime(float t) const;
    float Evaluate(float t) const;
};

/// Authored motion of the body: per part, a swivel within its range or the torso's stretch.
class BodyAnimation final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<BodyAnimation>& schema);

    bool AlwaysBlend = false;
    bool IsLoop = false;
    float Duration = 0;  // seconds, 0 to 10
    std::vector<BodyAnimationCurve> Curves;

    void AddCurve(BodyAnimationCurve curve);
    void RemoveCurve(size_t index);
    /// Key ranges are measured when loaded, since stored data may lack them.
    void OnLoaded() override;
};

}  // namespace Pudlet::BabyPuppet
