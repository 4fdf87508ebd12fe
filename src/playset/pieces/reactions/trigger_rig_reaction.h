#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"
#include "playset/pieces/event_subscription.h"
#include "playset/rigs/face/face.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Rigs::Behaviours {
class IRigBehaviourMessageDispatcher;
}
namespace KavoPlayset::Sockets {
class Socketable;
}

namespace KavoPlayset::Pieces {

class IPiece;

/// Makes a creature piece react: tapped, it pulls a face or, failing that, moves its body; set into a socket, or
/// with a piece set on it, it sometimes pulls a face. At most one reaction starts per interval.
class TriggerRigReaction final : public Engine::Component, public Rigs::ISerializeFace {
public:
    static void Describe(Engine::Schema<TriggerRigReaction>& schema);

    static constexpr float DEFAULT_BODY_REACTION_INTERVAL = 0.35f;      // seconds
    static constexpr float DEFAULT_SOCKET_REACTION_PROBABILITY = 0.2f;  // per attach

    /// The first trigger in the piece whose piece is that one.
    static TriggerRigReaction* FindInstance(const IPiece* piece);

    bool CanReceiveMessages();
    bool CanTriggerBodyReaction();
    bool CanTriggerFaceReaction();
    /// Draws its chance on every call.
    bool CanTriggerSocketReaction();
    /// True when the rig started a face reaction; a refused one does not use up the interval.
    bool TriggerFaceReaction();
    void TriggerBodyReaction();
    void TriggerSocketReaction();

    float TimeEnabled() const { return m_TimeEnabled; }
    void SetTimeEnabled(float seconds) { m_TimeEnabled = seconds; }
    float TimeLastTriggered() const { return m_TimeLastTriggered; }
    void SetTimeLastTriggered(float seconds) { m_TimeLastTriggered = seconds; }
    float TimeSinceEnabled() const;
    float TimeSinceTriggered() const;

    /// The creature's face; a face reaction needs a live one.
    Rigs::Face* Face() const { return m_Face.Get(); }
    void SetFace(Rigs::Face* face) { m_Face = face; }
    void SetPacing(float bodyReactionInterval, float socketReactionProbability);
    IPiece* Piece();
    Rigs::Behaviours::IRigBehaviourMessageDispatcher* MessageDispatcher();

private:
    void Reset() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSocketAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnPieceAttach(Sockets::Socket& socket, Sockets::Socketable& piece);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);

    Engine::Ref<Rigs::Face> m_Face;
    float m_BodyReactionInterval = 0.0f;       // seconds, 0..1, between two reactions
    float m_SocketReactionProbability = 0.0f;  // 0..1
    Engine::Ref<Rigs::Behaviours::IRigBehaviourMessageDispatcher> m_MessageDispatcher;
    Engine::Ref<IPiece> m_Piece;
    float m_TimeEnabled = 0.0f;        // fixed-step time
    float m_TimeLastTriggered = 0.0f;  // fixed-step time

    Sockets::SocketSubscription m_SocketSubscription;
    EventSubscription<Sockets::Socketable, Sockets::Socket&, Sockets::Socketable&> m_PieceSubscription;
    EventSubscription<Core::Grabbable, Core::Grabbable&, const Core::Grabbable::TouchPointer&> m_ReleaseSubscription;
};

}  // namespace KavoPlayset::Pieces
