#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/bath/lather.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class BodySoapSud;

/// A square patch of suds, the unit the sponge lathers and the stream rinses: its collider, on the same object,
/// is what their queries find. A well-lathered tile that is rinsed lets a bubble rise, at most once a second.
class BodySoapTile : public Engine::Component, public ILather {
public:
    static void Describe(Engine::Schema<BodySoapTile>& schema);

    static constexpr float BUBBLE_PROGRESS = 0.5f;    // least lather that bubbles
    static constexpr float BUBBLE_INTERVAL = 1;       // seconds of game time between two bubbles
    static constexpr float BUBBLE_MIN_SPEED = 0.02f;  // units per frame, upward
    static constexpr float BUBBLE_MAX_SPEED = 0.05f;
    static constexpr float BUBBLE_SIZE = 0.75f;     // of the drawn size
    static constexpr float BUBBLE_LIFETIME = 0.3f;  // of the drawn lifetime

    float BubbleTimestamp = 0;  // game time of the last bubble

    const std::vector<Engine::Ref<BodySoapSud>>& Suds() const { return m_Suds; }
    /// Appends a sud once.
    void Add(BodySoapSud& sud);
    /// The first sud's progress; 0 without suds.
    float ScaleProgress() const;
    /// The mean world position of the suds; the origin without suds.
    Engine::Vector3 Centroid() const;

    void Lather(float amount) override;
    void Bubble(TubBubbleController& bubbleController) override;

private:
    std::vector<Engine::Ref<BodySoapSud>> m_Suds;
};

}  // namespace Pudlet::Bath
