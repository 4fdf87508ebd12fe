#pragma once

namespace Pudlet::Bath {

class TubBubbleController;

/// What the sponge and the stream act on: a patch of soap that can be lathered up or rinsed down, and that can
/// let a bubble rise.
class ILather {
public:
    virtual ~ILather() = default;
    /// Positive adds soap, negative rinses it away.
    virtual void Lather(float amount) = 0;
    virtual void Bubble(TubBubbleController& bubbleController) = 0;
};

}  // namespace Pudlet::Bath
