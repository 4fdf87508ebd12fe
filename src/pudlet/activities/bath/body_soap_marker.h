#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Renderer;
}  // namespace Engine

namespace Pudlet::Bath {

/// A point laid out on a body part where one sud will sit; its drawing previews the sud's full size and is hidden
/// once the sud is made.
class BodySoapMarker : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodySoapMarker>& schema);

    float FullScale = 0.1f;  // the sud's size at full lather

    /// The node's local x scale.
    float Scale() const;
    /// A uniform local scale.
    void SetScale(float scale);
    Engine::Renderer* GetRenderer();

    /// What laying the marker out settles: here its preview size.
    virtual void ApplyInspectorProperties();
    void ApplyFullScale() { ApplyInspectorProperties(); }

protected:
    /// The layout is settled as the scene loads, as it would be while the scene is edited.
    void OnLoaded() override;

private:
    Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Pudlet::Bath
