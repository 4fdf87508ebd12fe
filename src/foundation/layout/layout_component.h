#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoLayout {

/// Base of the layout components: lays its node out when it wakes, starts or every frame, as its flags say.
class LayoutComponent : public Engine::Component {
public:
    static void Describe(Engine::Schema<LayoutComponent>& schema);

    /// Lays the node out once by this component's rule.
    virtual void Apply() {}
    Engine::Node& Transform() const { return GetNode(); }

    bool ApplyOnAwake = true;
    bool ApplyOnStart = false;
    bool ApplyOnUpdate = false;
    bool ShowOptionsInEditor = false;

protected:
    void Reset() override;
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace KavoLayout
