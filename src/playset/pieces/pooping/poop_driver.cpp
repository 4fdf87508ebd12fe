/*
 * Turns a creature's meals into poop that drops, falls and settles in the pooping socket. A meal
 * passed on by the observer is counted per creature, a poop piece is obtained at once from the
 * spawner or the manager, and a routine holds it back for the delay before the launch. Launched
 * pieces wait in m_Poops, where each update applies the dropper and then the floorer until the
 * piece is floored. It then joins the socket and leaves the set.
 */
#include "playset/pieces/pooping/poop_driver.h"

#include <cmath>
#include <vector>

#include "foundation/depth/layer.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "playset/flooring/floorable.h"
#include "playset/flooring/floorer.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/dropper.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/sku_lists.h"
#include "playset/pieces/spawners/map_piece_spawner.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Pooping {

ENGINE_REGISTER(PoopDriver, "KavoPlayset.Pooping.PoopDriver");
ENGINE_REGISTER(PoopingEatObserver, "KavoPlayset.Pooping.PoopingEatObserver");

void PoopDriver::Describe(Engine::Schema<PoopDriver>& schema) {
    schema.Field("Audio", &PoopDriver::m_Audio);
    schema.Field("Socket", &PoopDriver::m_Socket);
    schema.Field("Dropper", &PoopDriver::m_Dropper);
    schema.Field("Floorer", &PoopDriver::m_Floorer);
    schema.Field("PoopingPieceList", &PoopDriver::m_PoopingPieceList);
    schema.Field("PoopSKU", &PoopDriver::m_PoopSKU);
    schema.Field("Rarity", &PoopDriver::m_Rarity);
    schema.Field("Delay", &PoopDriver::m_Delay);
    schema.Field("Force", &PoopDriver::m_Force);
    schema.Field("MinAngle", &PoopDriver::m_MinAngle);
    schema.Field("MaxAngle", &PoopDriver::m_MaxAngle);
}

void PoopDriver::SetPlace(Sockets::Socket* socket, Core::Dropper* dropper, Flooring::Floorer* floorer) {
    m_Socket = socket;
    m_Dropper = dropper;
    m_Floorer = floorer;
}

void PoopDriver::SetPoopers(Pieces::PieceSKUList* list, std::string poopSKU, int rarity) {
    m_PoopingPieceList = list;
    m_PoopSKU = std::move(poopSKU);
    m_Rarity = rarity;
}

void PoopDriver::SetLaunch(float delay, float force, float minAngle, float maxAngle) {
    m_Delay = delay;
    m_Force = force;
    m_MinAngle = minAngle;
    m_MaxAngle = maxAngle;
}

Pieces::MapPieceSpawner* PoopDriver::Spawner() {
    if (!m_Spawner)
        m_Spawner = GetNode().GetComponent<Pieces::MapPieceSpawner>();
    return m_Spawner.Get();
}

// Meals

bool PoopDriver::IsPoopingPiece(const Pieces::IPiece* piece) {
    Pieces::PieceSKUList* list = m_PoopingPieceList.Get();
    return piece && list && list->Contains(piece->SKU());
}

bool PoopDriver::IsInsidePoopingSocket(const Pieces::IPiece* piece) {
    Sockets::Socketable* socketable = piece ? piece->GetSocketable() : nullptr;
    Sockets::Socketable* root = socketable ? socketable->Root() : nullptr;
    // The m_Socket test keeps a driver without a socket from matching a root whose own socket is
    // null, since two nulls would compare equal.
    return root && m_Socket && root->GetSocket() == m_Socket.Get();
}

int PoopDriver::EatCount(const Pieces::IPiece* piece) const {
    // The cast only serves to build the map's key; the piece is not changed. A creature that has
    // not eaten yet reads as 0, and the lookup adds no entry for it.
    auto found = m_PooperEatCounts.find(Engine::Ref<Pieces::IPiece>(const_cast<Pieces::IPiece*>(piece)));
    return found != m_PooperEatCounts.end() ? found->second : 0;
}

void PoopDriver::IncrementEatCount(const Pieces::IPiece* piece) {
    // The index operator starts a new creature at 0, so its first meal makes the count 1.
    ++m_PooperEatCounts[Engine::Ref<Pieces::IPiece>(const_cast<Pieces::IPiece*>(piece))];
}

bool PoopDriver::CheckEatCount(const Pieces::IPiece* piece) const {
    // At least, not exactly: meals outside the socket can carry the count past the rarity. With a
    // rarity of 3 and five meals eaten elsewhere, the next meal inside makes 6 and still
    // qualifies.
    return EatCount(piece) >= m_Rarity;
}

void PoopDriver::ClearEatCount(const Pieces::IPiece* piece) {
    auto found = m_PooperEatCounts.find(Engine::Ref<Pieces::IPiece>(const_cast<Pieces::IPiece*>(piece)));
    if (found != m_PooperEatCounts.end())
        found->second = 0;
}

void PoopDriver::OnDidEat(Eating::IEater& mouth, Eating::IEdible& edible) {
    // The eater interface gives no node here, so the mouth is cast to a component and the creature
    // is looked up through its parents. A mouth that is no component ends as a null pooper, which
    // the list check turns away.
    auto* component = dynamic_cast<Engine::Component*>(&mouth);
    Pieces::IPiece* pooper = component ? component->GetNode().GetComponentInParent<Pieces::IPiece>() : nullptr;
    if (!IsPoopingPiece(pooper))
        return;
    IncrementEatCount(pooper);
    // A meal outside the socket still counts towards the next standard poop.
    if (!IsInsidePoopingSocket(pooper))
        return;
    // The food's mapped output comes first; the standard poop is considered only when the spawner
    // gives nothing. The count is left alone here and cleared at the drop.
    Pieces::MapPieceSpawner* spawner = Spawner();
    Pieces::IPiece* poop = spawner ? spawner->Spawn(dynamic_cast<Pieces::IPiece*>(&edible)) : nullptr;
    if (!poop && CheckEatCount(pooper))
        if (Pieces::PieceManager* manager = Pieces::PieceManager::Instance())
            poop = manager->GetPiece(m_PoopSKU);
    StartRoutine(AddPoopAfterDelayAsync(this, poop, pooper, m_Delay));
}

// Static and given Refs by value, because the driver, the poop or the creature may be gone once
// the wait is over; each is fetched from its Ref again after it. The delay is a copy too, so a
// later SetLaunch does not alter a wait already running.
Engine::Routine PoopDriver::AddPoopAfterDelayAsync(Engine::Ref<PoopDriver> self, Engine::Ref<Pieces::IPiece> poop,
                                                   Engine::Ref<Pieces::IPiece> pooper, float delay) {
    // OnDidEat starts the routine even when a meal produced nothing; that case ends here.
    if (!poop)
        co_return;
    float start = Engine::Time::FixedTime();
    // The time is tested before the first wait, so a delay of 0 drops the poop without skipping a
    // frame.
    while (Engine::Time::FixedTime() - start < delay)
        co_await Engine::NextFrame();
    PoopDriver* driver = self.Get();
    Pieces::IPiece* dropped = poop.Get();
    if (!driver || !dropped)
        co_return;
    Pieces::IPiece* creature = pooper.Get();
    // The creature may have left the socket during the delay. Its poop then goes back to the
    // inventory, and its eat count is kept.
    if (creature && driver->IsInsidePoopingSocket(creature)) {
        // A mapped output clears the count just as a standard poop does. With a rarity of 3, a
        // mapped drop at two meals puts the creature back to needing three.
        driver->ClearEatCount(creature);
        driver->AddPoop(*dropped, *creature);
    } else if (Pieces::PieceManager* manager = Pieces::PieceManager::Instance()) {
        manager->StashPiece(dropped);
    }
}

// Falling poop

Engine::Vector2 PoopDriver::RandomPoopVelocity() const {
    // One draw picks the side, a second places the angle between the limits. With limits 10 and
    // 30, a share of 0.5 gives 20 degrees; to the positive side with a force of 0.5 the launch is
    // about (0.17, -0.47).
    float side = Engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
    float share = Engine::Random::Value();
    float radians = side * (m_MinAngle + (m_MaxAngle - m_MinAngle) * share) * Engine::Math::DEG_TO_RAD;
    // Straight down, (0, -1), turned by the angle: a positive angle swings the launch towards +x.
    return Engine::Vector2(std::sin(radians), -std::cos(radians)) * m_Force;
}

void PoopDriver::AddPoop(Pieces::IPiece& poop, Pieces::IPiece& pooper) {
    Sockets::Socket* socket = m_Socket.Get();
    KavoUtils::Depth::Layer* socketLayer = socket ? socket->GetLayer() : nullptr;
    Sockets::Socketable* poopSocketable = poop.GetSocketable();
    Sockets::Socketable* pooperSocketable = pooper.GetSocketable();
    KavoUtils::Depth::Layer* poopLayer = poopSocketable ? poopSocketable->GetLayer() : nullptr;
    KavoUtils::Depth::Layer* pooperLayer = pooperSocketable ? pooperSocketable->GetLayer() : nullptr;
    // Directly behind the pooper; this also takes a poop fresh from the inventory out of its pool.
    if (socketLayer && poopLayer && pooperLayer)
        socketLayer->Insert(socketLayer->IndexOf(*pooperLayer), *poopLayer);
    Core::Moveable* body = poop.GetMoveable();
    // Without a body there is nothing to launch: the piece keeps its new layer but makes no sound
    // and does not enter the falling set.
    if (!body)
        return;
    // A pooper without this anchor leaves the poop at its present position.
    if (Core::AlignableAnchor* butt =
            Core::AlignableUtil::GetAnchor(&pooper, Engine::TypeRegistry::Find<Core::ButtAnchor>()))
        body->SetPosition(butt->Position());
    body->SetVelocity(RandomPoopVelocity());
    m_Poops.emplace(&poop);
    Audio::AudioUtil::PlayAudio(m_Audio.Get());
}

void PoopDriver::OnUpdate() {
    // Iterates over a copy, because UpdatePoop erases a landed piece from m_Poops, which would
    // invalidate the iterator of a loop running over the set itself.
    std::vector<Engine::Ref<Pieces::IPiece>> falling(m_Poops.begin(), m_Poops.end());
    for (const auto& poop : falling)
        if (Pieces::IPiece* alive = poop.Get())
            UpdatePoop(*alive);
}

void PoopDriver::UpdatePoop(Pieces::IPiece& poop) {
    // The dropper acts before the floorer, and the floored state is read last, so a landing made
    // by the floorer is handled in the same update.
    if (Core::Dropper* dropper = m_Dropper.Get())
        dropper->ApplyDropper(&poop);
    if (Flooring::Floorer* floorer = m_Floorer.Get())
        floorer->ApplyFloorer(&poop);
    Sockets::Socket* socket = m_Socket.Get();
    if (!socket || !Flooring::FloorableUtil::IsFloored(&poop))
        return;
    // The attach re-parents the poop's layer: it goes back to the depth it fell at.
    KavoUtils::Depth::Layer* socketLayer = socket->GetLayer();
    Sockets::Socketable* socketable = poop.GetSocketable();
    KavoUtils::Depth::Layer* poopLayer = socketable ? socketable->GetLayer() : nullptr;
    // Read before the attach, while the layer still has its falling depth; -1 marks that there is
    // no depth to restore.
    int index = socketLayer && poopLayer ? socketLayer->IndexOf(*poopLayer) : -1;
    socket->Attach(&poop);
    // Out of the set, the piece no longer gets the dropper and floorer from this driver.
    m_Poops.erase(Engine::Ref<Pieces::IPiece>(&poop));
    if (socketLayer && poopLayer && index >= 0)
        socketLayer->Insert(index, *poopLayer);
}

// The observer on the creature

void PoopingEatObserver::Describe(Engine::Schema<PoopingEatObserver>&) {}

PoopDriver* PoopingEatObserver::GetPoopDriver() {
    // Searched again on each call until a driver is found, then kept; meals before that are
    // dropped by OnDidEat.
    if (!m_PoopDriver)
        m_PoopDriver = GetNode().GetComponentInChildren<PoopDriver>();
    return m_PoopDriver.Get();
}

void PoopingEatObserver::OnDidEat(Eating::IEater& eater, Eating::IEdible& edible) {
    if (PoopDriver* driver = GetPoopDriver())
        driver->OnDidEat(eater, edible);
}

}  // namespace KavoPlayset::Pooping
