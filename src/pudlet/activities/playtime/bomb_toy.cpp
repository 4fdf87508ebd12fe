/*
 * Runs a repeating cycle of lights, pop and sink on the spring that holds the toy's top. Letting
 * go of the toy away from a spawner starts LoopAsync through TurnOn, and picking it up stops it
 * through TurnOff; both bring the lights and the spring back to rest. The top is found in OnWake
 * and then made a sibling of the toy, and the container and rope handlers repeat that step after
 * the base class has run. OnLateUpdate stretches the middle over whatever gap is left.
 */
#include "pudlet/activities/playtime/bomb_toy.h"

#include <algorithm>

#include "animation/mesh/mesh_animator.h"
#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/physics/joint_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/bomb_bottom.h"
#include "pudlet/activities/playtime/bomb_middle.h"
#include "pudlet/activities/playtime/bomb_top.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"

namespace Pudlet::Play {

ENGINE_REGISTER(BombToy, "Pudlet.Play.BombToy");

namespace {

constexpr const char* LOOP = "LoopAsync";

}  // namespace

void BombToy::Describe(Engine::Schema<BombToy>& schema) {
    schema.Base<Toy>();
}

BombBottom* BombToy::Bottom() {
    return Engine::CachedInChildren(m_Bottom, GetNode(), true);
}

BombMiddle* BombToy::Middle() {
    return Engine::CachedInChildren(m_Middle, GetNode(), true);
}

void BombToy::OnWake() {
    // Found while the top is still one of the toy's children: it leaves them at the start.
    m_Top = GetNode().GetComponentInChildren<BombTop>(true);
}

void BombToy::ShowLights(int frame) {
    BombBottom* bottom = Bottom();
    if (KavoMesh::MeshAnimator* animator = bottom ? bottom->Animator() : nullptr)
        animator->Jump(frame);
}

void BombToy::SetSpringDistance(float distance) {
    BombTop* top = Top();
    if (Engine::SpringJoint2D* spring = top ? top->SpringJoint() : nullptr)
        spring->SetDistance(distance);
}

void BombToy::KeepTopBeside() {
    if (BombTop* top = Top())
        top->GetNode().SetParent(GetNode().Parent());
}

void BombToy::TurnOff() {
    m_State = BombState::Off;
    ShowLights(0);
    SetSpringDistance(DistanceOff);
    StopRoutines(LOOP);
}

void BombToy::TurnOn() {
    m_State = BombState::On;
    ShowLights(0);
    SetSpringDistance(DistanceOff);
    StopRoutines(LOOP);
    // A drag may end as the scene is switched off on the way out: a bomb out of play counts nothing down.
    if (GetNode().ActiveInHierarchy())
        StartRoutine(LoopAsync(), LOOP);
}

Engine::Routine BombToy::LoopAsync() {
    ShowLights(0);
    SetSpringDistance(DistanceOff);
    for (int frame = 0; frame < LIGHT_FRAMES; ++frame) {
        ShowLights(frame);
        co_await Engine::Seconds(LIGHT_SECONDS);
    }
    // The count above takes 4 x 0.5 = 2 s and the blinks 3 x (0.1 + 0.1) = 0.6 s, so the top pops
    // about 2.6 s after the start.
    for (int blink = 0; blink < BLINKS; ++blink) {
        ShowLights(0);
        co_await Engine::Seconds(BLINK_SECONDS);
        ShowLights(LIGHT_FRAMES - 1);
        co_await Engine::Seconds(BLINK_SECONDS);
    }
    ShowLights(0);
    SetSpringDistance(DistanceOn);
    if (PlaytimeSceneController* scene = Scene())
        scene->OnBombFired(*this);
    co_await Engine::Seconds(POPPED_SECONDS);
    // The sink counts fixed steps, one a frame, as the spring is a thing of the physics.
    float elapsed = 0;
    // Time is added before it is used, so the first pass already lowers the top. The clamp makes
    // the last pass land on t = 1 even if elapsed overshoots: 0.25 s gives 0.5, 0.52 s gives 1.
    while (true) {
        elapsed += Engine::Time::FixedDeltaTime();
        float t = std::clamp(elapsed / SINK_SECONDS, 0.0f, 1.0f);
        SetSpringDistance(KavoEasing::Cubic::EaseIn(DistanceOn, DistanceOff, t));
        if (elapsed >= SINK_SECONDS)
            break;
        co_await Engine::NextFrame();
    }
    ShowLights(0);
    SetSpringDistance(DistanceOff);
    co_await Engine::Seconds(REST_SECONDS);
    // The next round starts under the same name, so StopRoutines(LOOP) in TurnOff reaches it too.
    StartRoutine(LoopAsync(), LOOP);
}

void BombToy::OnStart() {
    TurnOff();
    KeepTopBeside();
}

void BombToy::OnLateUpdate() {
    BombTop* top = Top();
    BombMiddle* middle = Middle();
    if (!top || !middle)
        return;
    // Depth is left out of the length: a top 0.3 to the side and 0.4 above gives a y scale of 0.5,
    // whatever the two z values are.
    Engine::Vector3 gap = top->GetNode().Position() - GetNode().Position();
    middle->GetNode().SetLocalScale({1, glm::length(Engine::Vector2(gap.x, gap.y)), 1});
}

void BombToy::OnDestroy() {
    // The top is no longer a child by now, so it would outlive the toy if it were not destroyed
    // here.
    if (BombTop* top = Top())
        Engine::Node::Destroy(top->GetNode());
    m_Top.Reset();
}

void BombToy::OnDragBegan2D(Utils::RigidbodyDrag2D& drag) {
    Toy::OnDragBegan2D(drag);
    TurnOff();
}

void BombToy::OnDragEnded2D(Utils::RigidbodyDrag2D& drag) {
    Toy::OnDragEnded2D(drag);
    // A bomb that still has a spawner when let go stays off, as OnDragBegan2D left it.
    if (!Spawner())
        TurnOn();
}

void BombToy::OnAddedToContainer(ToyContainer& container) {
    Toy::OnAddedToContainer(container);
    KeepTopBeside();
}

void BombToy::OnRemovedFromContainer(ToyContainer& container) {
    Toy::OnRemovedFromContainer(container);
    KeepTopBeside();
}

void BombToy::OnAddedToRopeSpawner(RopeToySpawner& spawner) {
    Toy::OnAddedToRopeSpawner(spawner);
    // As a sibling the top does not follow the toy's node, so it is set on the toy in x and y
    // here; its own z is kept.
    if (BombTop* top = Top()) {
        Engine::Vector3 at = GetNode().Position();
        Engine::Vector3 position = top->GetNode().Position();
        top->GetNode().SetPosition({at.x, at.y, position.z});
    }
    KeepTopBeside();
}

void BombToy::OnRemovedFromRopeSpawner(RopeToySpawner& spawner) {
    Toy::OnRemovedFromRopeSpawner(spawner);
    KeepTopBeside();
}

}  // namespace Pudlet::Play
