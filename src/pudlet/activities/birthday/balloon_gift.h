#pragma once

#include <vector>

#include "pudlet/activities/birthday/gift.h"

namespace Pudlet::Birthday {

class Balloon;

/// A bunch of balloons: opened, its one balloon becomes three that drift to places left of the baby and float
/// away; the gift is gone once every balloon is.
class BalloonGift final : public Gift {
public:
    static void Describe(Engine::Schema<BalloonGift>& schema);

    static constexpr int BalloonCount = 3;
    static constexpr float FirstOffsetX = -3.5f;

    const std::vector<Engine::Ref<Balloon>>& Balloons() const { return m_Balloons; }
    bool AnyBalloonAlive() const;

    void ActivateContents() override;
    Engine::Routine OpenAsync() override;

private:
    std::vector<Engine::Ref<Balloon>> m_Balloons;
};

}  // namespace Pudlet::Birthday
