#pragma once

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dance {

/// Where a pose sends the eyes: a point off the face along its up axis, turned clockwise.
struct PoseLookOffset {
    float Angle = 0;     // half turns: the look turns by -180 x Angle degrees
    float Distance = 0;  // share of the puppet's target distance limit

    static void Describe(Engine::Schema<PoseLookOffset>& schema);
};

}  // namespace Pudlet::Dance
