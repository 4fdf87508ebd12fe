/*
 * Gives the rest of the playset access to a piece's parts: the lookup getters return the reference
 * already held, or else search the scene and keep what they find. The body and the socketable must
 * sit on the piece's own node; the handle, anchors, footing and socket may also sit below it and
 * share one search helper.
 */
#include "playset/pieces/piece.h"

#include "platform/scene/node.h"
#include "playset/motion/alignable.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(Piece, "KavoPlayset.Pieces.Piece");
ENGINE_REGISTER(PieceSKU, "KavoPlayset.Pieces.PieceSKU");
ENGINE_REGISTER(SerializedPieceSKU, "KavoPlayset.Pieces.SerializedPieceSKU");

// The body and the socketable are left out: they have no setter either, so the lookup on the node
// is their one source.
void Piece::Describe(Engine::Schema<Piece>& schema) {
    schema.Field("SKU", &Piece::m_SKU);
    schema.Field("Alignable", &Piece::m_Alignable);
    schema.Field("Floorable", &Piece::m_Floorable);
    schema.Field("Grabbable", &Piece::m_Grabbable);
    schema.Field("Mass", &Piece::m_Mass);
    schema.Field("Socket", &Piece::m_Socket);
    schema.Field("SpotMessageRouter", &Piece::m_SpotMessageRouter);
    schema.Field("IsEdible", &Piece::m_IsEdible);
    schema.Field("EdibleColors", &Piece::m_EdibleColors);
    schema.Field("IsTrashable", &Piece::m_IsTrashable);
}

// The cache is mutable in the class, which lets the const getters fill it. A part set beforehand
// wins over the search.
template <class T>
T* Piece::InChildren(Engine::Ref<T>& cache) const {
    // A failed lookup is tried again at the next use.
    if (!cache)
        cache = GetNode().GetComponentInChildren<T>();
    return cache.Get();
}

Core::Moveable* Piece::GetMoveable() const {
    if (!m_Moveable)
        m_Moveable = GetNode().GetComponent<Core::Moveable>();
    return m_Moveable.Get();
}

Sockets::Socketable* Piece::GetSocketable() const {
    if (!m_Socketable)
        m_Socketable = GetNode().GetComponent<Sockets::Socketable>();
    return m_Socketable.Get();
}

Core::Grabbable* Piece::GetGrabbable() const {
    return InChildren(m_Grabbable);
}

Core::Alignable* Piece::GetAlignable() const {
    return InChildren(m_Alignable);
}

Flooring::Floorable* Piece::GetFloorable() const {
    return InChildren(m_Floorable);
}

Sockets::Socket* Piece::GetSocket() const {
    return InChildren(m_Socket);
}

// Pure virtual in the header, yet it needs a body, because the destructor of every derived kind
// calls it.
PieceSKU::~PieceSKU() = default;

void PieceSKU::Describe(Engine::Schema<PieceSKU>&) {}

void SerializedPieceSKU::Describe(Engine::Schema<SerializedPieceSKU>& schema) {
    schema.Field("SKU", &SerializedPieceSKU::m_SKU);
}

}  // namespace KavoPlayset::Pieces
