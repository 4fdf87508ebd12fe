#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/eating/eat_observer.h"

namespace KavoPlayset::Core {
class Dropper;
}
namespace KavoPlayset::Flooring {
class Floorer;
}
namespace KavoPlayset::Sockets {
class Socket;
}
namespace KavoPlayset::Pieces {
class IPiece;
class MapPieceSpawner;
class PieceSKUList;
}  // namespace KavoPlayset::Pieces

namespace KavoPlayset::Pooping {

/// A pooping place: a creature of its list that eats while it sits in the pooping socket drops, some time
/// later, the food's mapped output from its rear, or a standard poop after enough meals. Falling poop lands on
/// the floor and joins the socket.
class PoopDriver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PoopDriver>& schema);

    void OnDidEat(Eating::IEater& mouth, Eating::IEdible& edible);
    bool IsPoopingPiece(const Pieces::IPiece* piece);
    /// The root of the piece's stack is held by the pooping socket.
    bool IsInsidePoopingSocket(const Pieces::IPiece* piece);
    void IncrementEatCount(const Pieces::IPiece* piece);
    bool CheckEatCount(const Pieces::IPiece* piece) const;
    void ClearEatCount(const Pieces::IPiece* piece);
    int EatCount(const Pieces::IPiece* piece) const;
    void AddPoop(Pieces::IPiece& poop, Pieces::IPiece& pooper);
    /// Down, swung to a random side by an angle between the minimum and maximum, at the launch speed.
    Engine::Vector2 RandomPoopVelocity() const;
    void UpdatePoop(Pieces::IPiece& poop);

    Sockets::Socket* GetSocket() const { return m_Socket.Get(); }
    Core::Dropper* Dropper() const { return m_Dropper.Get(); }
    Flooring::Floorer* Floorer() const { return m_Floorer.Get(); }
    Pieces::PieceSKUList* PoopingPieceList() const { return m_PoopingPieceList.Get(); }
    const std::unordered_set<Engine::Ref<Pieces::IPiece>>& Poops() const { return m_Poops; }

    void SetPlace(Sockets::Socket* socket, Core::Dropper* dropper, Flooring::Floorer* floorer);
    void SetPoopers(Pieces::PieceSKUList* list, std::string poopSKU, int rarity);
    void SetLaunch(float delay, float force, float minAngle, float maxAngle);
    void SetAudio(Engine::Node* audio) { m_Audio = audio; }

private:
    void OnUpdate() override;
    Pieces::MapPieceSpawner* Spawner();
    static Engine::Routine AddPoopAfterDelayAsync(Engine::Ref<PoopDriver> self, Engine::Ref<Pieces::IPiece> poop,
                                                  Engine::Ref<Pieces::IPiece> pooper, float delay);

    Engine::Ref<Engine::Node> m_Audio;
    Engine::Ref<Sockets::Socket> m_Socket;
    Engine::Ref<Core::Dropper> m_Dropper;
    Engine::Ref<Flooring::Floorer> m_Floorer;
    Engine::Ref<Pieces::PieceSKUList> m_PoopingPieceList;
    std::string m_PoopSKU;
    int m_Rarity = 0;         // 1..100 meals before a standard poop
    float m_Delay = 0.0f;     // seconds, 0..3, from the meal to the drop
    float m_Force = 0.0f;     // 0..1, launch speed in units per frame
    float m_MinAngle = 0.0f;  // degrees from straight down, 0..180
    float m_MaxAngle = 0.0f;

    std::unordered_set<Engine::Ref<Pieces::IPiece>> m_Poops;  // still falling
    std::unordered_map<Engine::Ref<Pieces::IPiece>, int> m_PooperEatCounts;
    Engine::Ref<Pieces::MapPieceSpawner> m_Spawner;
};

/// Hands a creature's meals to its pooping place.
class PoopingEatObserver final : public Engine::Component, public Eating::IEatObserver {
public:
    static void Describe(Engine::Schema<PoopingEatObserver>& schema);

    void OnDidEat(Eating::IEater& eater, Eating::IEdible& edible) override;
    PoopDriver* GetPoopDriver();

private:
    Engine::Ref<PoopDriver> m_PoopDriver;
};

}  // namespace KavoPlayset::Pooping
