#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::BabyPuppet {

class BodyPart;

/// Base of what rides on a body part (shadows, soap, holders): every frame it takes the part's place, turn and
/// local scale, keeping its own depth.
class BodyPartOverlay : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodyPartOverlay>& schema);

    BodyPart* GetBodyPart() const { return m_BodyPart.Get(); }
    void SetBodyPart(BodyPart* part) { m_BodyPart = part; }

    virtual void Align();

protected:
    void OnUpdate() override;

private:
    Engine::Ref<BodyPart> m_BodyPart;
};

}  // namespace Pudlet::BabyPuppet
