#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/flooring/floorable.h"
#include "playset/motion/body_interfaces.h"
#include "playset/pieces/eating/eating.h"
#include "playset/pieces/spots/spot_messages.h"
#include "playset/pieces/trashing/trashable.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoPlayset::Pieces {

/// A play piece: anything the child can pick up and put somewhere. Its kind is its SKU, compared exactly.
class IPiece : public virtual Core::IDraggable,
               public virtual Eating::IEdible,
               public virtual Trashing::ITrashable,
               public virtual Sockets::ISocket,
               public virtual Flooring::IFloorable,
               public virtual Spots::ISpotMessageRouter {
public:
    virtual const std::string& SKU() const = 0;
};

/// The one component that makes a node a piece: its SKU, mass and flags, and where its body, handle, anchors,
/// footing and own socket are. Parts not set are looked up on first use, on the node or its active children.
class Piece final : public Engine::Component, public IPiece {
public:
    static void Describe(Engine::Schema<Piece>& schema);

    const std::string& SKU() const override { return m_SKU; }
    void SetSKU(std::string sku) { m_SKU = std::move(sku); }
    float Mass() const override { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    bool IsEdible() const override { return m_IsEdible; }
    void SetIsEdible(bool edible) { m_IsEdible = edible; }
    const std::vector<Engine::Color>& EdibleColors() const override { return m_EdibleColors; }
    void SetEdibleColors(std::vector<Engine::Color> colors) { m_EdibleColors = std::move(colors); }
    bool IsTrashable() const override { return m_IsTrashable; }
    void SetIsTrashable(bool trashable) { m_IsTrashable = trashable; }

    /// On the piece's own node only.
    Core::Moveable* GetMoveable() const override;
    Sockets::Socketable* GetSocketable() const override;
    Core::Grabbable* GetGrabbable() const override;
    Core::Alignable* GetAlignable() const override;
    Flooring::Floorable* GetFloorable() const override;
    /// The socket on the piece's top, where others stack on it.
    Sockets::Socket* GetSocket() const override;
    /// As set; never looked up.
    Spots::SpotMessageRouter* GetSpotMessageRouter() const override { return m_SpotMessageRouter.Get(); }
    void SetSpotMessageRouter(Spots::SpotMessageRouter* router) { m_SpotMessageRouter = router; }

private:
    template <class T>
    T* InChildren(Engine::Ref<T>& cache) const;

    std::string m_SKU;
    mutable Engine::Ref<Core::Alignable> m_Alignable;
    mutable Engine::Ref<Flooring::Floorable> m_Floorable;
    mutable Engine::Ref<Core::Grabbable> m_Grabbable;
    float m_Mass = 0.0f;  // 0..10
    mutable Engine::Ref<Sockets::Socket> m_Socket;
    Engine::Ref<Spots::SpotMessageRouter> m_SpotMessageRouter;
    bool m_IsEdible = false;
    std::vector<Engine::Color> m_EdibleColors;
    bool m_IsTrashable = false;
    mutable Engine::Ref<Core::Moveable> m_Moveable;
    mutable Engine::Ref<Sockets::Socketable> m_Socketable;
};

/// The marker of piece kinds: each kind is a type derived from it, and an SKU stores that type's name.
class PieceSKU {
public:
    static void Describe(Engine::Schema<PieceSKU>& schema);
    virtual ~PieceSKU() = 0;
};

/// One SKU, as an item of a list.
class SerializedPieceSKU final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SerializedPieceSKU>& schema);

    const std::string& SKU() const { return m_SKU; }
    void SetSKU(std::string sku) { m_SKU = std::move(sku); }

private:
    std::string m_SKU;
};

}  // namespace KavoPlayset::Pieces
