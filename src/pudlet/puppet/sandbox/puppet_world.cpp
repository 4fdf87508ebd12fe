#include "pudlet/puppet/sandbox/puppet_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/math/easing.h"
#include "foundation/math/math_util.h"
#include "foundation/touch/touch_area.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::PuppetWorld {

constexpr float EDGE_SCROLL_SPEED = 0.01f;  // units per frame at the view's edge
constexpr float EDGE_SCROLL_REACH = 0.5f;   // per unit inside the edge: none two units in
constexpr float STOPPED_SCROLL = 0.001f;
constexpr float LANDING_SQUASH = -0.11f;  // radial speed of the torso on the hardest landing
constexpr float LANDING_GAIN = 4;
constexpr float HINT_RESPONSE = 0.2f;
constexpr float HINT_PULSE = 0.2f;
constexpr float THREE_PI = 9.424778f;

ENGINE_REGISTER(PuppetWorldSceneController, "Pudlet.PuppetWorld.PuppetWorldSceneController");
ENGINE_REGISTER(BaseScroll, "Pudlet.PuppetWorld.BaseScroll");
ENGINE_REGISTER(PuppetWorldTile, "Pudlet.PuppetWorld.PuppetWorldTile");
ENGINE_REGISTER(PuppetWorld, "Pudlet.PuppetWorld.PuppetWorld");
ENGINE_REGISTER(PuppetWorldController, "Pudlet.PuppetWorld.PuppetWorldController");
ENGINE_REGISTER(BabyBehaviourController, "Pudlet.PuppetWorld.BabyBehaviourController");
ENGINE_REGISTER(Baby, "Pudlet.PuppetWorld.Baby");
ENGINE_REGISTER(BabySocketHint, "Pudlet.PuppetWorld.BabySocketHint");
ENGINE_REGISTER(BabySocket, "Pudlet.PuppetWorld.BabySocket");

void PuppetWorldSceneController::Describe(Engine::Schema<PuppetWorldSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
}

// Scrolling

void BaseScroll::Describe(Engine::Schema<BaseScroll>& schema) {
    schema.Field("Camera", &BaseScroll::Camera);
}

float BaseScroll::Width() {
    return m_Width;
}

float BaseScroll::ClampedScroll(float value, float width) {
    return KavoUtils::MathUtil::WrappedPeriodic(value, width, -width / 2.0f);
}

void BaseScroll::SetScroll(float value) {
    float wrapped = ClampedScroll(value, Width());
    if (wrapped == m_Scroll)
        return;
    m_Scroll = wrapped;
    ApplyScroll();
}

const Engine::Rect& BaseScroll::CameraRect() {
    if (m_CameraRect.Width == 0 && m_CameraRect.Height == 0)
        if (Engine::Camera* camera = Camera.Get()) {
            float depth = GetNode().Position().z - camera->GetNode().Position().z;
            Engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, depth});
            Engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, depth});
            m_CameraRect = {low.x, low.y, high.x - low.x, high.y - low.y};
        }
    return m_CameraRect;
}

void BaseScroll::ApplyScroll() {
    Engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition({CameraRect().Center().x + m_Scroll, position.y, position.z});
}

float BaseScroll::WorldPointToScroll(Engine::Vector2 point) {
    float x = GetNode().InverseTransformPoint({point, 0.0f}).x;
    return ClampedScroll(-x, Width());
}

float BaseScroll::ScreenPointToScroll(Engine::Vector2 screen) {
    Engine::Camera* camera = Camera.Get();
    if (!camera)
        return m_Scroll;
    return WorldPointToScroll(Engine::Vector2(camera->ScreenToWorldPoint({screen, 0.0f})));
}

// Tiles

void PuppetWorldTile::Describe(Engine::Schema<PuppetWorldTile>&) {}

BabySocket* PuppetWorldTile::Socket() {
    if (!m_Socket)
        m_Socket = GetNode().GetComponentInChildren<BabySocket>();
    return m_Socket.Get();
}

Engine::Vector2 PuppetWorldTile::Center() const {
    return Engine::Vector2(GetNode().Position()) + SIZE * 0.5f;
}

// The world

void PuppetWorld::Describe(Engine::Schema<PuppetWorld>& schema) {
    schema.Base<BaseScroll>();
}

float PuppetWorld::Width() {
    if (m_WorldWidth == 0)
        m_WorldWidth = static_cast<float>(Tiles().size()) * TileWidth;
    return m_WorldWidth;
}

const std::vector<Baby*>& PuppetWorld::Babies() {
    if (!m_BabiesGathered) {
        m_BabiesGathered = true;
        m_Babies = GetNode().GetComponentsInChildren<Baby>();
    }
    return m_Babies;
}

const std::vector<PuppetWorldTile*>& PuppetWorld::Tiles() {
    if (!m_TilesGathered) {
        m_TilesGathered = true;
        m_Tiles = GetNode().GetComponentsInChildren<PuppetWorldTile>();
    }
    return m_Tiles;
}

void PuppetWorld::OnStart() {
    SetScroll(WorldPointToScroll(CameraRect().Center()));
    ApplyScroll();
}

void PuppetWorld::ApplyScroll() {
    BaseScroll::ApplyScroll();
    DisableOffScreenTiles();
    EnableOnScreenTiles();
}

void PuppetWorld::UpdateTiles() {
    DisableOffScreenTiles();
    EnableOnScreenTiles();
}

int PuppetWorld::TileIndex(int i) {
    int n = static_cast<int>(Tiles().size());
    if (n == 0)
        return 0;
    return ((i % n) + n) % n;
}

int PuppetWorld::TileIndexAt(float localX) {
    return TileIndex(static_cast<int>(std::floor(localX / TileWidth)));
}

int PuppetWorld::LeftIndex() {
    return TileIndexAt(CameraRect().Min().x - GetNode().Position().x);
}

int PuppetWorld::RightIndex() {
    return TileIndexAt(CameraRect().Max().x - GetNode().Position().x);
}

PuppetWorldTile* PuppetWorld::LeftTile() {
    return Tiles().empty() ? nullptr : Tiles()[static_cast<size_t>(LeftIndex())];
}

PuppetWorldTile* PuppetWorld::RightTile() {
    return Tiles().empty() ? nullptr : Tiles()[static_cast<size_t>(RightIndex())];
}

void PuppetWorld::DisableOffScreenTiles() {
    const auto& tiles = Tiles();
    if (tiles.empty())
        return;
    int left = LeftIndex();
    for (int i = TileIndex(RightIndex() + 1); i != left; i = TileIndex(i + 1)) {
        tiles[static_cast<size_t>(i)]->GetNode().SetActive(false);
        WrapTile(*tiles[static_cast<size_t>(i)]);
    }
}

void PuppetWorld::EnableOnScreenTiles() {
    const auto& tiles = Tiles();
    if (tiles.empty())
        return;
    int end = TileIndex(RightIndex() + 1);
    int i = LeftIndex();
    // A view that spans every tile ends where it starts: neither pass changes a tile.
    if (i == end)
        return;
    for (; i != end; i = TileIndex(i + 1)) {
        tiles[static_cast<size_t>(i)]->GetNode().SetActive(true);
        WrapTile(*tiles[static_cast<size_t>(i)]);
    }
}

void PuppetWorld::WrapX(Engine::Node& node, float x) {
    float width = Width();
    if (width == 0)
        return;
    float k = std::nearbyint((CameraRect().Center().x - x) / width);
    if (k == 0)
        return;
    Engine::Vector3 position = node.Position();
    node.SetPosition({position.x + k * width, position.y, position.z});
}

void PuppetWorld::WrapTile(PuppetWorldTile& tile) {
    WrapX(tile.GetNode(), tile.Center().x);
}

void PuppetWorld::WrapBaby(Baby& baby) {
    WrapX(baby.GetNode(), baby.GetNode().Position().x);
}

void PuppetWorld::WrapBabies() {
    for (Baby* baby : Babies())
        WrapBaby(*baby);
}

std::vector<BabySocket*> PuppetWorld::GetEnabledSockets() {
    std::vector<BabySocket*> sockets;
    for (PuppetWorldTile* tile : Tiles())
        if (tile->GetNode().ActiveInHierarchy())
            if (BabySocket* socket = tile->Socket(); socket && socket->GetNode().ActiveInHierarchy())
                sockets.push_back(socket);
    return sockets;
}

// The controller

void PuppetWorldController::Describe(Engine::Schema<PuppetWorldController>& schema) {
    schema.Field("DragResponse", &PuppetWorldController::DragResponse);
    schema.Field("Friction", &PuppetWorldController::Friction);
}

PuppetWorld* PuppetWorldController::World() {
    if (!m_World)
        m_World = GetNode().GetComponent<PuppetWorld>();
    return m_World.Get();
}

void PuppetWorldController::OnEnable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, TOUCH_PRIORITY, true);
}

void PuppetWorldController::OnDisable() {
    Touch.reset();
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

Engine::Vector2 PuppetWorldController::TouchWorldPoint(const KavoTouch::Touch& touch) {
    PuppetWorld* world = World();
    Engine::Camera* camera = world ? world->Camera.Get() : nullptr;
    if (!camera)
        return GrabPoint;
    return Engine::Vector2(camera->ScreenToWorldPoint({touch.Position(), 0.0f}));
}

bool PuppetWorldController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
    return true;
}

void PuppetWorldController::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    GrabPoint = TouchWorldPoint(*touch);
    ScrollSpeed = 0;
    Touch = touch;
}

void PuppetWorldController::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Touch == touch)
        Touch.reset();
}

void PuppetWorldController::OnGrabBaby(Baby& baby) {
    if (std::find(m_Grabbed.begin(), m_Grabbed.end(), &baby) == m_Grabbed.end())
        m_Grabbed.push_back(&baby);
}

void PuppetWorldController::OnReleaseBaby(Baby& baby) {
    std::erase(m_Grabbed, &baby);
    DetectBabySockets(baby);
}

void PuppetWorldController::DetectBabySockets(Baby& baby) {
    PuppetWorld* world = World();
    if (!world)
        return;
    for (BabySocket* socket : world->GetEnabledSockets())
        if (socket->CanAttachBaby(baby)) {
            // Each accepting socket takes the baby in turn; the one it leaves must not keep it.
            baby.RemoveFromSocket();
            baby.AttachToSocket(*socket);
        }
}

void PuppetWorldController::OnUpdate() {
    UpdateScroll();
    UpdateBabies();
    UpdateSocketHints();
    UpdateAutoScroll();
}

void PuppetWorldController::UpdateScroll() {
    PuppetWorld* world = World();
    if (!world)
        return;
    if (Touch) {
        float d = TouchWorldPoint(*Touch).x - GrabPoint.x;
        ScrollSpeed = DragResponse * d;
        GrabPoint.x += ScrollSpeed;
    } else {
        ScrollSpeed *= std::clamp(1.0f - Friction, 0.0f, 1.0f);
        if (std::abs(ScrollSpeed) < STOPPED_SCROLL)
            ScrollSpeed = 0;
    }
    world->SetScroll(world->Scroll() + ScrollSpeed);
}

void PuppetWorldController::UpdateBabies() {
    PuppetWorld* world = World();
    if (!world)
        return;
    for (Baby* baby : world->Babies()) {
        if (baby->IsGrabbed())
            world->WrapBaby(*baby);
        baby->ApplyUpdate();
    }
    world->WrapBabies();
}

void PuppetWorldController::UpdateSocketHints() {
    PuppetWorld* world = World();
    if (!world)
        return;
    for (BabySocket* socket : world->GetEnabledSockets())
        socket->UpdateHint(m_Grabbed, world->CameraRect());
}

void PuppetWorldController::UpdateAutoScroll() {
    PuppetWorld* world = World();
    if (!world)
        return;
    AutoScroll = 0;
    for (Baby* baby : world->Babies())
        AutoScroll += baby->EdgeScroll();
    ScrollSpeed += AutoScroll;
}

// Babies

void BabyBehaviourController::Describe(Engine::Schema<BabyBehaviourController>&) {}

BabyPuppet::Puppet* BabyBehaviourController::GetPuppet() {
    if (!m_Puppet)
        m_Puppet = GetNode().GetComponentInChildren<BabyPuppet::Puppet>();
    return m_Puppet.Get();
}

void BabyBehaviourController::OnGrab() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Grab");
}

void BabyBehaviourController::OnAttach() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Attach");
}

void BabyBehaviourController::OnLand() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour("Land");
}

void Baby::Describe(Engine::Schema<Baby>& schema) {
    schema.Field("DragResponse", &Baby::DragResponse);
    schema.Field("Friction", &Baby::Friction);
    schema.Field("Gravity", &Baby::Gravity);
    schema.Field("StencilRefBit", &Baby::StencilRefBit);
}

Engine::Vector2 Baby::Position() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

void Baby::SetPosition(Engine::Vector2 position) {
    GetNode().SetLocalPosition({position, GetNode().LocalPosition().z});
}

float Baby::Depth() const {
    return GetNode().Position().z;
}

void Baby::SetDepth(float depth) {
    Engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, depth});
}

Engine::Camera* Baby::Camera() {
    if (!m_TouchArea)
        m_TouchArea = GetNode().GetComponent<KavoTouch::TouchArea>();
    return m_TouchArea ? m_TouchArea->GetCamera() : nullptr;
}

Engine::Vector2 Baby::TouchPosition(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = Camera();
    if (!camera)
        return Position();
    Engine::Vector3 world = camera->ScreenToWorldPoint({touch.Position(), 0.0f});
    Engine::Node* parent = GetNode().Parent();
    return Engine::Vector2(parent ? parent->InverseTransformPoint(world) : world);
}

BabyPuppet::Puppet* Baby::GetPuppet() {
    if (!m_Puppet)
        m_Puppet = GetNode().GetComponentInChildren<BabyPuppet::Puppet>();
    return m_Puppet.Get();
}

BabyBehaviourController* Baby::BehaviourController() {
    if (!m_BehaviourController)
        m_BehaviourController = GetNode().GetComponent<BabyBehaviourController>();
    return m_BehaviourController.Get();
}

PuppetWorldController* Baby::WorldController() {
    if (!m_WorldController)
        m_WorldController = GetNode().GetComponentInParent<PuppetWorldController>(true);
    return m_WorldController.Get();
}

void Baby::OnStart() {
    Floor = Position().y;
    StartDepth = Depth();
    ApplyStencilRefBit();
}

void Baby::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Touch)
        return;
    RemoveFromSocket();
    GrabOffset = Position() - TouchPosition(*touch);
    Touch = touch;
    if (BabyBehaviourController* behaviours = BehaviourController())
        behaviours->OnGrab();
    if (PuppetWorldController* world = WorldController())
        world->OnGrabBaby(*this);
}

void Baby::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!Touch || Touch != touch)
        return;
    Touch.reset();
    if (PuppetWorldController* world = WorldController())
        world->OnReleaseBaby(*this);
}

void Baby::AttachToSocket(BabySocket& socket) {
    Velocity = {0.0f, 0.0f};
    GetNode().SetPosition(socket.Transform().Position());
    m_Socket = &socket;
    socket.OnAttachBaby(*this);
    if (BabyBehaviourController* behaviours = BehaviourController())
        behaviours->OnAttach();
}

void Baby::RemoveFromSocket() {
    BabySocket* socket = m_Socket.Get();
    if (!socket)
        return;
    SetDepth(StartDepth);
    socket->OnRemoveBaby(*this);
    m_Socket.Reset();
}

void Baby::ApplyUpdate() {
    UpdateDrag();
    ApplyGravity();
    ApplyVelocity();
    ApplyFloor();
    UpdateRagdoll();
}

void Baby::UpdateDrag() {
    if (!Touch)
        return;
    Engine::Vector2 gap = TouchPosition(*Touch) - Position() + GrabOffset;
    if (!IsAboveFloor())
        gap.y = std::max(0.0f, gap.y);
    Velocity = DragResponse * gap;
}

void Baby::ApplyGravity() {
    if (!IsAttached() && !IsGrabbed() && IsAboveFloor())
        Velocity.y -= Gravity;
}

void Baby::ApplyVelocity() {
    SetPosition(Position() + Velocity);
}

void Baby::ApplyFloor() {
    Engine::Vector2 position = Position();
    if (position.y > Floor)
        return;
    float p = std::min(0.0f, position.y - Floor);
    Engine::Vector2 impact = Velocity;
    SetPosition({position.x, Floor});
    if (!IsGrabbed()) {
        Velocity.x *= std::clamp(1.0f - Friction, 0.0f, 1.0f);
        Velocity.y = std::max(0.0f, Velocity.y);
    }
    if (impact.y < p)
        OnLand(impact);
}

void Baby::OnLand(Engine::Vector2 impact) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        if (BabyPuppet::Torso* torso = puppet->GetTorso())
            torso->SetRadialVelocity(torso->RadialVelocity() +
                                     LANDING_SQUASH * std::clamp(std::abs(impact.y) * LANDING_GAIN, 0.0f, 1.0f));
    if (BabyBehaviourController* behaviours = BehaviourController())
        behaviours->OnLand();
}

void Baby::UpdateRagdoll() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PullController* pull = puppet ? puppet->GetPullController() : nullptr;
    if (!pull)
        return;
    float s = pull->Strength();
    float limit = pull->DistanceLimit();
    float speed = glm::length(Velocity);
    Engine::Vector2 direction = speed > 0.0f ? Velocity / speed : Engine::Vector2(0.0f);
    for (BabyPuppet::BodyPart* part : puppet->BodyParts()) {
        Engine::Vector2 target = part->EndPoint() - Velocity;
        Engine::Vector2 lag = target - part->RestingEndPoint();
        float lagLength = glm::length(lag);
        if (lagLength > limit)
            target += direction * (lagLength - limit);
        if (dynamic_cast<BabyPuppet::Torso*>(part)) {
            if (auto* torsoPull = puppet->GetPullTorsoController())
                torsoPull->PullTowardPoint(target, 2 * s);
        } else if (auto* limbs = puppet->GetPullBodyPartController()) {
            float strength = dynamic_cast<BabyPuppet::Leg*>(part) ? s : 2 * s;
            limbs->PullPartTowardPoint(*part, target, strength);
        }
    }
}

float Baby::EdgeScroll() {
    if (!IsGrabbed())
        return 0;
    PuppetWorldController* controller = WorldController();
    PuppetWorld* world = controller ? controller->World() : nullptr;
    if (!world)
        return 0;
    const Engine::Rect& view = world->CameraRect();
    float x = GetNode().Position().x;
    float e = std::clamp(std::min(x - view.Min().x, view.Max().x - x) * EDGE_SCROLL_REACH, 0.0f, 1.0f);
    return Engine::Math::Sign(view.Center().x - x) * EDGE_SCROLL_SPEED * KavoEasing::Cubic::EaseInOut(1.0f, 0.0f, e);
}

void Baby::ApplyStencilRefBit() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    float value = static_cast<float>(1 << std::clamp(StencilRefBit, 0, 7));
    if (BabyPuppet::BodyPart* head = puppet->GetBodyPart(BabyPuppet::BodyPartKey::Head))
        if (auto* renderer = head->GetNode().GetComponentInChildren<Engine::Renderer>())
            if (const auto& material = renderer->GetMaterial()) {
                material->SetFloat("_Ref", value);
                material->SetFloat("_WriteMask", value);
            }
    if (BabyPuppet::Face* face = puppet->GetFace())
        for (Engine::Renderer* renderer : face->GetNode().GetComponentsInChildren<Engine::Renderer>()) {
            const auto& shared = renderer->SharedMaterial();
            if (!shared || !shared->HasProperty("_Ref") || !shared->HasProperty("_ReadMask"))
                continue;
            const auto& material = renderer->GetMaterial();
            material->SetFloat("_Ref", value);
            material->SetFloat("_ReadMask", value);
        }
}

// Sockets and hints

void BabySocketHint::Describe(Engine::Schema<BabySocketHint>&) {}

void BabySocketHint::Show() {
    if (BaseScaleTarget == 0) {
        BaseScaleTarget = 1;
        Timestamp = Engine::Time::Now();
    }
}

void BabySocketHint::Hide() {
    if (BaseScaleTarget == 1)
        BaseScaleTarget = 0;
}

float BabySocketHint::Scale() const {
    return GetNode().LocalScale().x;
}

void BabySocketHint::OnEnable() {
    Hide();
    BaseScale = 0;
    GetNode().SetLocalScale(Engine::Vector3(0.0f));
}

void BabySocketHint::OnUpdate() {
    BaseScale += (BaseScaleTarget - BaseScale) * HINT_RESPONSE;
    Pulse = HINT_PULSE * std::sin((Engine::Time::Now() - Timestamp) * THREE_PI);
    GetNode().SetLocalScale(Engine::Vector3(BaseScale * (1.0f + Pulse)));
}

void BabySocket::Describe(Engine::Schema<BabySocket>& schema) {
    schema.Field("SnapRadius", &BabySocket::SnapRadius);
    schema.Field("SnapSpeedLimit", &BabySocket::SnapSpeedLimit);
}

BabySocketHint* BabySocket::Hint() {
    if (!m_Hint)
        m_Hint = GetNode().GetComponentInChildren<BabySocketHint>();
    return m_Hint.Get();
}

bool BabySocket::CanAttachBaby(Baby& baby) {
    if (m_Baby)
        return false;
    float distance = glm::length(Engine::Vector2(baby.GetNode().Position()) - Engine::Vector2(GetNode().Position()));
    return distance <= SnapRadius && glm::length(baby.Velocity) <= SnapSpeedLimit;
}

void BabySocket::OnAttachBaby(Baby& baby) {
    m_Baby = &baby;
}

void BabySocket::OnRemoveBaby(Baby& baby) {
    if (m_Baby.Get() == &baby)
        m_Baby.Reset();
}

void BabySocket::UpdateHint(const std::vector<Baby*>& grabbed, const Engine::Rect& cameraRect) {
    BabySocketHint* hint = Hint();
    if (!hint)
        return;
    float nearest = std::numeric_limits<float>::infinity();
    Engine::Vector2 here(GetNode().Position());
    for (Baby* baby : grabbed)
        nearest = std::min(nearest, glm::length(Engine::Vector2(baby->GetNode().Position()) - here));
    bool inView = cameraRect.Contains(here);
    if (nearest < BabySocketHint::ShowDistance && inView)
        hint->Show();
    else if (nearest > BabySocketHint::HideDistance || !inView)
        hint->Hide();
}

}  // namespace Pudlet::PuppetWorld
