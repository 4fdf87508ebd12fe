#pragma once

#include "foundation/depth/layer.h"
#include "foundation/touch/touch_area.h"

namespace KavoUtils::Depth {

/// Keeps a touch area's priority at its layer's rank, so that what is drawn in front is asked first.
class LayerRankedTouchPriority final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LayerRankedTouchPriority>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDepthDidChange(Layer& layer);
    Layer* GetLayer();
    KavoTouch::TouchArea* GetTouchArea();
    void Unsubscribe();

    Engine::Ref<Layer> m_Layer;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<Layer> m_Subscribed;
    Engine::Connection m_Connection;
};

}  // namespace KavoUtils::Depth
