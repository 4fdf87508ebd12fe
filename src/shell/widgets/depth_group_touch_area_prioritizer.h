#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoUtils {
class DepthGroup;
class IDepthGroupElement;
}  // namespace KavoUtils

namespace KavoApp {

/// Gives each element's touch area of a depth group a priority by its place in the group.
class DepthGroupTouchAreaPrioritizer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DepthGroupTouchAreaPrioritizer>& schema);
    KavoUtils::DepthGroup* DepthGroup();
    int32_t BasePriority = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetElementDepth(KavoUtils::DepthGroup& group, KavoUtils::IDepthGroupElement& element);
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroup;
    Engine::Connection m_Subscription;
};

}  // namespace KavoApp
