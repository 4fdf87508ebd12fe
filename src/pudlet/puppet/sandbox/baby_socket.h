#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::PuppetWorld {

class Baby;
class BabySocketHint;

/// A place in a tile where a baby snaps when dropped near enough and slowly enough.
class BabySocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabySocket>& schema);

    float SnapRadius = 0;
    float SnapSpeedLimit = 0;

    Baby* GetBaby() const { return m_Baby.Get(); }
    BabySocketHint* Hint();
    Engine::Node& Transform() const { return GetNode(); }
    bool CanAttachBaby(Baby& baby);
    void OnAttachBaby(Baby& baby);
    void OnRemoveBaby(Baby& baby);
    void UpdateHint(const std::vector<Baby*>& grabbed, const Engine::Rect& cameraRect);

private:
    Engine::Ref<Baby> m_Baby;
    Engine::Ref<BabySocketHint> m_Hint;
};

}  // namespace Pudlet::PuppetWorld
