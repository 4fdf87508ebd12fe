#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/face/face.h"

namespace KavoPlayset::Looking {
class ILookTarget;
class LookTargetMap;
}  // namespace KavoPlayset::Looking

namespace KavoPlayset::Rigs::Behaviours {

class ILookBehaviour;

/// Scans the scene's look targets at intervals for the nearest one within the view extent either side of the
/// face, and asks the rig to look at it.
class LookTargetFocuser final : public Engine::Component, public IRigBehaviour, public ISerializeFace {
public:
    static void Describe(Engine::Schema<LookTargetFocuser>& schema);

    /// Starts at a random phase, so that rigs activated together do not scan in step.
    void Activate() override;
    void Deactivate() override {}
    void UpdateBehaviour() override;
    void Scan();
    /// The nearest to the face, the earlier (smaller x) on a tie; the excluded target never.
    Looking::ILookTarget* GetClosestTarget(std::vector<Looking::ILookTarget*> targets);
    void UpdateLastScanTime();
    void RandomizeScanPhase();

    Rigs::Face* Face() const { return m_Face.Get(); }
    void SetFace(Rigs::Face* face) { m_Face = face; }
    Looking::ILookTarget* ExcludeTarget() const;
    void SetExcludeTarget(Looking::ILookTarget* target);
    void SetInterval(float seconds) { m_Interval = seconds; }
    /// (extent, 0).
    Engine::Vector2 ViewExtent() const { return {m_ViewExtent, 0.0f}; }
    void SetViewExtent(float extent) { m_ViewExtent = extent; }
    /// The first map on this object or above, kept once found.
    Looking::LookTargetMap* Map();
    float LastScanTime() const { return m_LastScanTime; }
    void SetLastScanTime(float seconds) { m_LastScanTime = seconds; }
    float TimeSinceScan() const;

private:
    Engine::Ref<Rigs::Face> m_Face;
    Engine::Ref<Engine::Component> m_ExcludeTarget;  // an ILookTarget
    float m_Interval = 0;                            // seconds between scans, 0..1
    float m_ViewExtent = 0;                          // units either side of the face, 0..10
    Engine::Ref<Looking::LookTargetMap> m_Map;
    float m_LastScanTime = 0;  // seconds of fixed-step time
};

/// Watches whether the look target is still held and in view, and asks the rig to stop looking once it has been
/// gone longer than the attention span, counted in whole intervals.
class LookTargetDefocuser final : public Engine::Component, public IRigBehaviour, public ISerializeFace {
public:
    static void Describe(Engine::Schema<LookTargetDefocuser>& schema);

    void Activate() override;
    void Deactivate() override {}
    void UpdateBehaviour() override;
    void CheckAttention();
    bool IsTargetActive(Looking::ILookTarget* target);
    bool IsTargetInView(Looking::ILookTarget* target);
    void ResetAttentionTime() { m_AttentionTime = 0.0f; }
    void UpdateAttentionTime() { m_AttentionTime += m_Interval; }
    void UpdateLastCheckTime();
    void RandomizeCheckPhase();

    Rigs::Face* Face() const { return m_Face.Get(); }
    void SetFace(Rigs::Face* face) { m_Face = face; }
    void SetAttentionSpan(float seconds) { m_AttentionSpan = seconds; }
    void SetInterval(float seconds) { m_Interval = seconds; }
    void SetViewExtent(float extent) { m_ViewExtent = extent; }
    /// The first look behaviour on this object, kept once found.
    ILookBehaviour* LookBehaviour();
    /// That behaviour's target; none without one.
    Looking::ILookTarget* LookTarget();
    float AttentionTime() const { return m_AttentionTime; }
    void SetAttentionTime(float seconds) { m_AttentionTime = seconds; }
    float LastCheckTime() const { return m_LastCheckTime; }
    void SetLastCheckTime(float seconds) { m_LastCheckTime = seconds; }
    float TimeSinceCheck() const;

private:
    Engine::Ref<Rigs::Face> m_Face;
    float m_AttentionSpan = 0;  // seconds, 0..10
    float m_Interval = 0;       // seconds between checks, 0..1
    float m_ViewExtent = 0;     // units either side of the face, 0..10
    Engine::Ref<ILookBehaviour> m_LookBehaviour;
    float m_AttentionTime = 0;  // seconds
    float m_LastCheckTime = 0;  // seconds of fixed-step time
};

}  // namespace KavoPlayset::Rigs::Behaviours
