/*
 * Copies a layer's rank into a touch area's priority on enabling, and again each time that layer
 * is moved in depth. Layer and touch area are looked up from the node through its parents when not
 * set, then kept. The subscription lasts from enable to disable, and m_Subscribed records which
 * layer it was made on.
 */
#include "foundation/depth/layer_ranked_touch_priority.h"

#include "platform/scene/node.h"

namespace KavoUtils::Depth {

ENGINE_REGISTER(LayerRankedTouchPriority, "KavoUtils.Depth.LayerRankedTouchPriority");

void LayerRankedTouchPriority::Describe(Engine::Schema<LayerRankedTouchPriority>& schema) {
    schema.Field("m_Layer", &LayerRankedTouchPriority::m_Layer);
    schema.Field("m_TouchArea", &LayerRankedTouchPriority::m_TouchArea);
}

Layer* LayerRankedTouchPriority::GetLayer() {
    if (!m_Layer)
        m_Layer = GetNode().GetComponentInParent<Layer>(true);
    return m_Layer.Get();
}

KavoTouch::TouchArea* LayerRankedTouchPriority::GetTouchArea() {
    if (!m_TouchArea)
        m_TouchArea = GetNode().GetComponentInParent<KavoTouch::TouchArea>(true);
    return m_TouchArea.Get();
}

void LayerRankedTouchPriority::Unsubscribe() {
    if (Layer* layer = m_Subscribed.Get())
        layer->OnDepthDidChange.Unsubscribe(m_Connection);
    m_Subscribed.Reset();
    m_Connection = {};
}

void LayerRankedTouchPriority::OnEnable() {
    // Keeps a second enable from leaving two subscriptions.
    Unsubscribe();
    Layer* layer = GetLayer();
    if (!layer)
        return;
    // The event only tells of moves, so the present rank is taken once here.
    OnDepthDidChange(*layer);
    m_Connection = layer->OnDepthDidChange.Subscribe(this, &LayerRankedTouchPriority::OnDepthDidChange);
    m_Subscribed = layer;
}

void LayerRankedTouchPriority::OnDisable() {
    Unsubscribe();
}

void LayerRankedTouchPriority::OnDepthDidChange(Layer& layer) {
    KavoTouch::TouchArea* area = GetTouchArea();
    int rank = layer.Rank();
    if (area && rank != area->Priority())
        area->SetPriority(rank);
}

}  // namespace KavoUtils::Depth
