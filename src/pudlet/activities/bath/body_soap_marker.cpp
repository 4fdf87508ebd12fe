/*
 * Sizes a marker's node from its laid-out full scale when the scene loads, and finds its renderer
 * on demand so that the drawing can be switched off later.
 */
#include "pudlet/activities/bath/body_soap_marker.h"

#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BodySoapMarker, "Pudlet.Bath.BodySoapMarker");

void BodySoapMarker::Describe(Engine::Schema<BodySoapMarker>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("FullScale", &BodySoapMarker::FullScale);
}

float BodySoapMarker::Scale() const {
    return GetNode().LocalScale().x;
}

void BodySoapMarker::SetScale(float scale) {
    GetNode().SetLocalScale(Engine::Vector3(scale));
}

Engine::Renderer* BodySoapMarker::GetRenderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

void BodySoapMarker::ApplyInspectorProperties() {
    SetScale(FullScale);
}

void BodySoapMarker::OnLoaded() {
    // Goes through the virtual method, so a derived marker also settles its own layout here.
    ApplyInspectorProperties();
}

}  // namespace Pudlet::Bath
