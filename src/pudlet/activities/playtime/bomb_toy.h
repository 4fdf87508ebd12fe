#pragma once

#include "platform/routines/routine.h"
#include "pudlet/activities/playtime/bomb_state.h"
#include "pudlet/activities/playtime/toy.h"

namespace Pudlet::Play {

class BombBottom;
class BombMiddle;
class BombTop;

/// A toy bomb that, once put down, counts down with its lights and then pops its top up on a spring (with a
/// harmless bang), sinks it back and starts again, until it is picked up.
class BombToy final : public Toy {
public:
    static void Describe(Engine::Schema<BombToy>& schema);

    static constexpr float DistanceOn = 0.3f;   // units: the popped-up top
    static constexpr float DistanceOff = 0.0f;  // units: the top at rest
    static constexpr float LIGHT_SECONDS = 0.5f;
    static constexpr float BLINK_SECONDS = 0.1f;
    static constexpr int BLINKS = 3;
    static constexpr float POPPED_SECONDS = 2;
    static constexpr float SINK_SECONDS = 0.5f;
    static constexpr float REST_SECONDS = 2;
    static constexpr int LIGHT_FRAMES = 4;  // frame 3 is also the blink frame

    BombBottom* Bottom();
    BombMiddle* Middle();
    BombTop* Top() const { return m_Top.Get(); }
    BombState State() const { return m_State; }

    void TurnOff();
    void TurnOn();
    Engine::Routine LoopAsync();

    void OnDragBegan2D(Utils::RigidbodyDrag2D& drag) override;
    void OnDragEnded2D(Utils::RigidbodyDrag2D& drag) override;
    void OnAddedToContainer(ToyContainer& container) override;
    void OnRemovedFromContainer(ToyContainer& container) override;
    void OnAddedToRopeSpawner(RopeToySpawner& spawner) override;
    void OnRemovedFromRopeSpawner(RopeToySpawner& spawner) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void ShowLights(int frame);
    void SetSpringDistance(float distance);
    /// The top goes wherever the toy goes, as a body beside it.
    void KeepTopBeside();

    Engine::Ref<BombBottom> m_Bottom;
    Engine::Ref<BombMiddle> m_Middle;
    BombState m_State = BombState::Unknown;
    Engine::Ref<BombTop> m_Top;
};

}  // namespace Pudlet::Play
