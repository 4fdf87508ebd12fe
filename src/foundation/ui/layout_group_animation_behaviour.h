#pragma once

#include "platform/math/curve.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "platform/ui/layout_group.h"

namespace KavoUI {

/// Makes a row or column bounce now and then by animating its layout group's spacing.
class LayoutGroupAnimationBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LayoutGroupAnimationBehaviour>& schema);

    Engine::LinearLayoutGroup* HorizontalLayoutGroup();
    float StartingWidth() const { return m_StartingWidth; }
    void SetStartingWidth(float width) { m_StartingWidth = width; }

private:
    void Reset() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetSpacing(float spacing);
    Engine::Routine BounceAsync();

    float m_TimeBeforeBounce = 6.0f;  // seconds
    float m_BounceDuration = 1.0f;    // seconds
    Engine::AnimationCurve m_AnimationCurve;
    float m_BounceDistance = 10.0f;  // spacing units at curve value 1
    Engine::RoutineHandle m_BounceRoutine;
    Engine::Ref<Engine::LinearLayoutGroup> m_HorizontalOrVerticalLayoutGroup;
    float m_StartingWidth = 0;
};

}  // namespace KavoUI
