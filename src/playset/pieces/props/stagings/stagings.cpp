/*
 * Prepares a set of stagings, picks one at random and brings it into view. InitStagings has the
 * attacher of each staging place its mapped pieces, and shifts the view to one side of the chosen
 * staging; PresentStaging then starts that staging's face reactions and the pan towards it. The
 * attacher's OnDidAttach event is how a reactor learns which piece is its own, so reactors must be
 * enabled before the pieces are attached, and InitStagings has to come before PresentStaging.
 */
#include "playset/pieces/props/stagings/stagings.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "playset/flooring/floor_segment.h"
#include "playset/flooring/floorable.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_manager.h"
#include "playset/pieces/reactions/trigger_rig_reaction.h"
#include "playset/rigs/panning/pan_controller.h"
#include "playset/rigs/panning/pan_damper.h"
#include "playset/rigs/panning/pan_dragger.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_snapper.h"

namespace KavoPlayset::Stagings {

ENGINE_REGISTER(PieceSocketMapping, "KavoPlayset.Stagings.PieceSocketMapping");
ENGINE_REGISTER(PieceAttacher, "KavoPlayset.Stagings.PieceAttacher");
ENGINE_REGISTER(StagedPieceFaceReactor, "KavoPlayset.Stagings.StagedPieceFaceReactor");
ENGINE_REGISTER(Staging, "KavoPlayset.Stagings.Staging");
ENGINE_REGISTER(StagingController, "KavoPlayset.Stagings.StagingController");

// Mappings

void PieceSocketMapping::Describe(Engine::Schema<PieceSocketMapping>& schema) {
    schema.Field("m_SKU", &PieceSocketMapping::m_SKU);
    schema.Field("m_Socket", &PieceSocketMapping::m_Socket);
}

Engine::Vector2 PieceSocketMapping::Position() const {
    Engine::Vector3 at = GetNode().Position();
    return {at.x, at.y};
}

// The attacher

void PieceAttacher::Describe(Engine::Schema<PieceAttacher>&) {}

std::vector<PieceSocketMapping*> PieceAttacher::Mappings() const {
    return GetNode().GetComponentsInChildren<PieceSocketMapping>();
}

void PieceAttacher::AttachMappedPieces() {
    for (PieceSocketMapping* mapping : Mappings())
        Attach(*mapping);
}

void PieceAttacher::Attach(PieceSocketMapping& mapping) {
    Pieces::PieceManager* manager = Pieces::PieceManager::Instance();
    Pieces::IPiece* piece = manager ? manager->GetPiece(mapping.SKU()) : nullptr;
    // An unknown SKU or a missing manager costs only this mapping; AttachMappedPieces goes on with
    // the next.
    if (!piece) {
        Engine::Log::Warning("Could not attach mapped piece {0}", mapping.SKU());
        return;
    }
    Sockets::Socket* socket = mapping.GetSocket();
    Core::Moveable* body = piece->GetMoveable();
    // A handed-out piece still stands in its inactive pool until a socket takes it: a loose one is brought out
    // under its mapping instead, so that it can be seen and touched.
    if (body && !socket)
        body->SetParent(&mapping.GetNode());
    if (body) {
        body->SetPosition(mapping.Position());
        body->SetVelocity({0.0f, 0.0f});
    }
    // A loose piece ends here, before either event is raised, so a face reactor on its mapping is
    // not told of it and has nothing to trigger.
    if (!socket)
        return;
    OnWillAttach(mapping, *piece);
    AttachToSocket(*piece, *socket);
    OnDidAttach(mapping, *piece);
}

void PieceAttacher::AttachToSocket(Pieces::IPiece& piece, Sockets::Socket& socket) {
    if (Sockets::SocketSnapper* snapper = Sockets::SocketSnapper::FindInstance(&socket)) {
        // On top of whatever already stands there.
        Sockets::Socket* top = snapper->GetSocket();
        // Climbs from a socket to the piece in it and on to that piece's own socket. If the base
        // holds A and A holds B, the new piece goes into B's socket. The climb ends at a socket
        // that is empty, whose content is not a piece, or whose piece has no socket of its own.
        while (top) {
            auto* below = dynamic_cast<Pieces::IPiece*>(top->GetFirstContent());
            Sockets::Socket* next = below ? below->GetSocket() : nullptr;
            if (!next)
                break;
            top = next;
        }
        if (!top)
            top = &socket;
        Core::Alignable* alignable = piece.GetAlignable();
        // The anchor that fits the snapper is put on the socket's position before attaching; a
        // piece without such an anchor keeps the place its mapping gave it.
        if (Core::AlignableAnchor* anchor = alignable ? alignable->GetAnchor(snapper->AnchorType()) : nullptr)
            alignable->AlignAnchorWithPoint(anchor, top->Position());
        top->Attach(&piece);
        return;
    }
    if (Flooring::FloorSegment* floor = Flooring::FloorSegment::FindInstance(&socket)) {
        if (Sockets::Socket* floorSocket = floor->GetSocket())
            floorSocket->Attach(&piece);
        if (Flooring::Floorable* floorable = piece.GetFloorable())
            floorable->SnapToFloor(floor);
        return;
    }
    socket.Attach(&piece);
}

// Staged reactions

void StagedPieceFaceReactor::Describe(Engine::Schema<StagedPieceFaceReactor>& schema) {
    schema.Field("m_Delay", &StagedPieceFaceReactor::m_Delay);
}

PieceAttacher* StagedPieceFaceReactor::Attacher() {
    return Engine::CachedInParent(m_Attacher, GetNode());
}

PieceSocketMapping* StagedPieceFaceReactor::Mapping() {
    return Engine::CachedOnNode(m_Mapping, GetNode());
}

void StagedPieceFaceReactor::OnEnable() {
    Unsubscribe();
    PieceAttacher* attacher = Attacher();
    if (!attacher)
        return;
    m_ListenedAttacher = attacher;
    m_Connection = attacher->OnDidAttach.Subscribe(this, &StagedPieceFaceReactor::OnDidAttach);
}

void StagedPieceFaceReactor::OnDisable() {
    Unsubscribe();
}

void StagedPieceFaceReactor::Unsubscribe() {
    if (PieceAttacher* attacher = m_ListenedAttacher.Get())
        attacher->OnDidAttach.Unsubscribe(m_Connection);
    m_ListenedAttacher.Reset();
}

void StagedPieceFaceReactor::OnDidAttach(PieceSocketMapping& mapping, Pieces::IPiece& piece) {
    // The attacher announces each of its pieces to all the reactors listening, so each keeps only
    // the one whose mapping sits on its own node.
    if (&mapping == Mapping())
        m_Piece = &piece;
}

void StagedPieceFaceReactor::StartReactor() {
    StartRoutine(ReactAsync());
}

Engine::Routine StagedPieceFaceReactor::ReactAsync() {
    if (!m_Piece)
        co_return;
    Engine::Ref<Pieces::TriggerRigReaction> trigger(Pieces::TriggerRigReaction::FindInstance(m_Piece.Get()));
    if (!trigger)
        co_return;
    // Even with no delay the face comes one frame after the start.
    float time = 0.0f;
    // Counts one fixed step per frame, not measured time: with a step of 0.02 and a delay of 0.05
    // the wait is three frames. The trigger may go in the meantime, hence the second check after
    // the loop.
    while (time <= m_Delay) {
        time += Engine::Time::FixedDeltaTime();
        co_await Engine::NextFrame();
    }
    if (trigger)
        trigger->TriggerFaceReaction();
}

// A staging

void Staging::Describe(Engine::Schema<Staging>& schema) {
    schema.Field("m_ProjectorPosition", &Staging::m_ProjectorPosition);
}

PieceAttacher* Staging::Attacher() {
    return Engine::CachedInChildren(m_Attacher, GetNode());
}

const std::vector<Engine::Ref<StagedPieceFaceReactor>>& Staging::Reactors() {
    // The flag, not an empty list, marks the search as done, so a staging without reactors is not
    // searched again. Reactors added after the first call are not picked up.
    if (!m_ReactorsFound)
        for (StagedPieceFaceReactor* reactor : GetNode().GetComponentsInChildren<StagedPieceFaceReactor>())
            m_Reactors.emplace_back(reactor);
    m_ReactorsFound = true;
    return m_Reactors;
}

void Staging::AttachPieces() {
    if (PieceAttacher* attacher = Attacher())
        attacher->AttachMappedPieces();
}

void Staging::StartReactors() {
    for (const Engine::Ref<StagedPieceFaceReactor>& reactor : Reactors())
        if (reactor)
            reactor->StartReactor();
}

// The controller

void StagingController::SetPanController(Panning::PanController* controller) {
    m_PanController = controller;
}

void StagingController::Describe(Engine::Schema<StagingController>& schema) {
    schema.Field("m_PanController", &StagingController::m_PanController);
    schema.Field("m_PanDistance", &StagingController::m_PanDistance);
    schema.Field("m_PanForce", &StagingController::m_PanForce);
}

const std::vector<Engine::Ref<Staging>>& StagingController::Stagings() {
    if (!m_StagingsFound)
        for (Staging* staging : GetNode().GetComponentsInChildren<Staging>())
            m_Stagings.emplace_back(staging);
    m_StagingsFound = true;
    return m_Stagings;
}

Staging* StagingController::SelectedStaging() {
    if (!m_SelectedStaging && !Stagings().empty()) {
        // Relies on Range leaving out its upper bound: three stagings give 0, 1 or 2. The choice
        // is kept, so the staging that InitStagings puts the view beside is the one PresentStaging
        // starts.
        int index = Engine::Random::Range(0, static_cast<int>(Stagings().size()));
        m_SelectedStaging = Stagings()[index];
    }
    return m_SelectedStaging.Get();
}

Parallax::ParallaxProjector* StagingController::ParallaxProjector() const {
    Panning::PanController* pan = m_PanController.Get();
    Parallax::ParallaxTransform* root = pan ? pan->GetParallaxTransform() : nullptr;
    return root ? root->Projector() : nullptr;
}

void StagingController::InitStagings() {
    if (m_IsInitialized)
        return;
    for (const Engine::Ref<Staging>& staging : Stagings())
        if (staging)
            staging->AttachPieces();
    Staging* selected = SelectedStaging();
    Parallax::ParallaxProjector* projector = ParallaxProjector();
    // Starts the view short of its target along x: a staging at (10, 2) with a pan distance of 4
    // starts it at (6, 2).
    if (selected && projector)
        projector->SetParallaxPosition(selected->ProjectorPosition() + Engine::Vector2{-m_PanDistance, 0.0f});
    m_IsInitialized = true;
}

void StagingController::PresentStaging() {
    if (m_DidPresent)
        return;
    if (Staging* selected = SelectedStaging())
        selected->StartReactors();
    StartRoutine(IntroPanAsync());
    m_DidPresent = true;
}

Engine::Vector2 StagingController::CalculatePanVelocity(Staging& staging) {
    Panning::PanController* pan = m_PanController.Get();
    Parallax::ParallaxProjector* projector = ParallaxProjector();
    if (!pan || !projector || !pan->Damper() || !pan->Dragger())
        return {0.0f, 0.0f};
    // A free pan with velocity v coasts v (1 - d) / d / k, so this one comes to rest on the view.
    float d = pan->Damper()->Damping();
    float k = pan->Dragger()->MotionScale();
    // With d = 0.1 and k = 1, a view 9 units left of its target gets -9 * 0.1 / 0.9 = -1, which
    // coasts 9 units. The sign is opposite to the way the view has to travel. The formula needs a
    // d below 1.
    return (projector->ParallaxPosition() - staging.ProjectorPosition()) * k * d / (1.0f - d);
}

Engine::Routine StagingController::IntroPanAsync() {
    Panning::PanController* pan = m_PanController.Get();
    Staging* staging = SelectedStaging();
    if (!pan || !staging || !pan->GetMoveable())
        co_return;
    // The routine lives across frames, in which either object may be destroyed; the references let
    // the loop notice that and end.
    Engine::Ref<Panning::PanController> keptPan(pan);
    Engine::Ref<Staging> keptStaging(staging);
    while (keptPan && keptStaging) {
        Core::Moveable* moveable = keptPan->GetMoveable();
        Panning::PanDragger* dragger = keptPan->Dragger();
        bool dragged = dragger && dragger->IsGrabbed();
        Engine::Vector2 coast = CalculatePanVelocity(*keptStaging.Get());
        Engine::Vector2 velocity = moveable->Velocity();
        // The coast is worked out afresh each frame, as it shrinks while the view draws near.
        // PanForce builds up speed until it reaches the coast's, compared as squares, and the
        // exact coast then replaces it so that the pan stops on the target. A grab ends the
        // build-up early, and a zero coast ends it on the first pass.
        if (dragged || glm::dot(velocity, velocity) >= glm::dot(coast, coast)) {
            moveable->SetVelocity(coast);
            co_return;
        }
        moveable->SetVelocity(velocity + PanForce());
        co_await Engine::NextFrame();
    }
}

}  // namespace KavoPlayset::Stagings
