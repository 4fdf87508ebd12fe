/*
 * Components that turn socket, enable and grab events into calls on ParallaxParticles. Each
 * listens from OnEnable to OnDisable, with SocketWatch holding the socket subscriptions, and
 * ParticlesOnAttach, ParticlesOnEnable and ParticlesOnGrab pass their configured trigger to
 * RunParticleTrigger. ParticleGiver instead builds a new ParallaxParticles node for the piece and
 * records it in a list shared by all givers, so that a repeated gift replays the earlier effect.
 * ParticlesOnGrab also counts holds, so that its release trigger waits for the last one.
 */
#include "playset/rigs/effects/particle_triggers.h"

#include <algorithm>
#include <string>

#include "foundation/depth/layer.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable_util.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_interfaces.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Effects {

ENGINE_REGISTER(ParticleGiver, "KavoPlayset.Effects.ParticleGiver");
ENGINE_REGISTER(ParticlesOnAttach, "KavoPlayset.Effects.ParticlesOnAttach");
ENGINE_REGISTER(ParticlesOnEnable, "KavoPlayset.Effects.ParticlesOnEnable");
ENGINE_REGISTER(ParticlesOnGrab, "KavoPlayset.Effects.ParticlesOnGrab");

constexpr const char* GIVEN_NAME_MIDDLE = " particle system from: ";

namespace {

// Plays, pauses or stops the particles as a trigger says; None, or no particles, does nothing. A trigger type
// with no Pause member never pauses.
template <class Trigger>
void RunParticleTrigger(Effects::ParallaxParticles* particles, Trigger trigger) {
    if (!particles)
        return;
    // Compared by name because the numbers differ between the enums: 2 is Stop for
    // ParticlesOnAttach but Pause for ParticlesOnEnable and ParticlesOnGrab.
    if (trigger == Trigger::Play) {
        particles->Play();
    } else if (trigger == Trigger::Stop) {
        particles->Stop();
    } else if constexpr (requires { Trigger::Pause; }) {
        // For an enum without Pause the branch is discarded at compile time; a plain if would not
        // compile there.
        if (trigger == Trigger::Pause)
            particles->Pause();
    }
}

// The socket set, else the first on the node or above, looked for once.
Sockets::Socket* SocketSoughtOnce(Engine::Ref<Sockets::Socket>& socket, bool& sought, const Engine::Node& node) {
    // The flag is set even when the search finds nothing, so a node without a socket is searched
    // once and not on every call. A socket that was set leaves the flag alone, so if it goes away
    // later, one search is still made.
    if (!socket && !sought) {
        socket = node.GetComponentInParent<Sockets::Socket>(true);
        sought = true;
    }
    return socket.Get();
}

}  // namespace

// Defined in this source file, so a call from another one with a new owner type would not link.
// Watching again first releases the previous socket, and a null socket just leaves the watch
// empty.
template <class Owner>
void SocketWatch::Watch(Sockets::Socket* socket, Owner* owner,
                        void (Owner::*attached)(Sockets::Socket&, Sockets::ISocketable&),
                        void (Owner::*detached)(Sockets::Socket&, Sockets::ISocketable&)) {
    Drop();
    if (!socket)
        return;
    m_Socket = socket;
    m_Attach = socket->OnDidAttach.Subscribe(owner, attached);
    m_Detach = socket->OnDidDetach.Subscribe(owner, detached);
}

// Can be called repeatedly: once m_Socket is reset, the stored connections are not used again
// until the next Watch.
void SocketWatch::Drop() {
    if (Sockets::Socket* socket = m_Socket.Get()) {
        socket->OnDidAttach.Unsubscribe(m_Attach);
        socket->OnDidDetach.Unsubscribe(m_Detach);
    }
    m_Socket.Reset();
}

void ParticleGiver::Describe(Engine::Schema<ParticleGiver>& schema) {
    schema.Field("m_Socket", &ParticleGiver::m_Socket);
    schema.Field("OnAttach", &ParticleGiver::OnAttach);
    schema.Field("OnDetach", &ParticleGiver::OnDetach);
    schema.Field("AddToFront", &ParticleGiver::AddToFront);
    schema.Field("ParallaxParticles", &ParticleGiver::m_ParallaxParticles);
}

// One list for all givers, created at the first call. It holds Refs, so an entry whose piece or
// particles are gone reads as empty and can be weeded out.
ParticleGiver::GivenMap& ParticleGiver::GivenParticles() {
    static GivenMap given;
    return given;
}

Sockets::Socket* ParticleGiver::GetSocket() {
    return SocketSoughtOnce(m_Socket, m_SocketSought, GetNode());
}

void ParticleGiver::OnEnable() {
    m_Watch.Watch(GetSocket(), this, &ParticleGiver::OnPieceAttached, &ParticleGiver::OnPieceDetached);
}

void ParticleGiver::OnDisable() {
    m_Watch.Drop();
}

void ParticleGiver::OnPieceAttached(Sockets::Socket&, Sockets::ISocketable& piece) {
    if (OnAttach == TriggerType::Give)
        GiveParticles(piece);
}

void ParticleGiver::OnPieceDetached(Sockets::Socket&, Sockets::ISocketable& piece) {
    if (OnDetach == TriggerType::Give)
        GiveParticles(piece);
}

// Replays the effect the piece already has when it comes from the same template, else builds a
// node with its own ParallaxParticles and plays that. Two givers with the same template thus share
// one effect on a piece.
void ParticleGiver::GiveParticles(Sockets::ISocketable& piece) {
    Effects::ParallaxParticles* giver = m_ParallaxParticles.Get();
    if (!giver) {
        Engine::Log::Error("ParticleGiver has null ParallaxParticles: {0}", GetNode().Name());
        return;
    }
    Sockets::Socketable* socketable = piece.GetSocketable();
    if (!socketable)
        return;
    GivenMap& given = GivenParticles();
    auto found = std::find_if(given.begin(), given.end(),
                              [socketable](const auto& entry) { return entry.first.Get() == socketable; });
    if (found != given.end()) {
        Effects::ParallaxParticles* earlier = found->second.Get();
        if (earlier && earlier->GetParticleSystem() == giver->GetParticleSystem()) {
            earlier->Play();
            return;
        }
        // Keeps the list to at most one entry for each piece; the new one is added below.
        given.erase(found);
    }
    // Entries of pieces or particles that are gone would otherwise pile up for the whole run.
    std::erase_if(given, [](const auto& entry) { return !entry.first || !entry.second; });

    Engine::ParticleSystem* original = giver->GetParticleSystem();
    // A template "Sparks" handed out by a node "Lid" gives "Sparks particle system from: Lid".
    // With no template the first part is empty, and MakeClone later logs a warning and plays
    // nothing.
    std::string templateName = original ? original->GetNode().Name() : std::string();
    Engine::Node& node = Engine::Node::Create(templateName + GIVEN_NAME_MIDDLE + GetNode().Name());
    // The layer is required: ParallaxParticles destroys its clone again when its own node has
    // none.
    auto& layer = node.AddComponent<KavoUtils::Depth::Layer>();
    if (KavoUtils::Depth::Layer* pieceLayer = socketable->GetLayer()) {
        if (AddToFront)
            pieceLayer->Add(layer);
        else
            pieceLayer->Insert(0, layer);
    }
    node.SetLocalPosition(Engine::Vector3(0.0f));
    // Inactive while the component is added and filled in, so that its OnEnable runs only at
    // SetActive(true) and finds the piece to subscribe to. Play comes last because an inactive
    // component makes no clone.
    node.SetActive(false);
    auto& particles = node.AddComponent<Effects::ParallaxParticles>();
    particles.SetParticleSystem(original);
    particles.DefaultParallaxSpace = giver->DefaultParallaxSpace;
    particles.SetSocketable(socketable);
    given.emplace_back(socketable, &particles);
    node.SetActive(true);
    particles.Play();
}

void ParticlesOnAttach::Describe(Engine::Schema<ParticlesOnAttach>& schema) {
    schema.Field("m_Socket", &ParticlesOnAttach::m_Socket);
    schema.Field("OnAttach", &ParticlesOnAttach::OnAttach);
    schema.Field("OnDetach", &ParticlesOnAttach::OnDetach);
    schema.Field("m_ParallaxParticles", &ParticlesOnAttach::m_ParallaxParticles);
}

Sockets::Socket* ParticlesOnAttach::GetSocket() {
    return SocketSoughtOnce(m_Socket, m_SocketSought, GetNode());
}

void ParticlesOnAttach::OnEnable() {
    m_Watch.Watch(GetSocket(), this, &ParticlesOnAttach::OnPieceAttached, &ParticlesOnAttach::OnPieceDetached);
}

void ParticlesOnAttach::OnDisable() {
    m_Watch.Drop();
}

void ParticlesOnAttach::OnPieceAttached(Sockets::Socket&, Sockets::ISocketable&) {
    Run(OnAttach);
}

void ParticlesOnAttach::OnPieceDetached(Sockets::Socket&, Sockets::ISocketable&) {
    Run(OnDetach);
}

void ParticlesOnAttach::Run(TriggerType trigger) {
    RunParticleTrigger(m_ParallaxParticles.Get(), trigger);
}

void ParticlesOnEnable::Describe(Engine::Schema<ParticlesOnEnable>& schema) {
    schema.Field("TriggerOnEnable", &ParticlesOnEnable::TriggerOnEnable);
    schema.Field("TriggerOnDisable", &ParticlesOnEnable::TriggerOnDisable);
    schema.Field("m_ParallaxParticles", &ParticlesOnEnable::m_ParallaxParticles);
}

// Runs the trigger once, then stays unarmed until OnDisable arms it again. After SetUnarmed(true),
// the next enabling does nothing, the disabling still runs its own trigger, and the enabling after
// that plays as usual.
void ParticlesOnEnable::OnEnable() {
    if (m_Unarmed)
        return;
    Run(TriggerOnEnable);
    m_Unarmed = true;
}

void ParticlesOnEnable::OnDisable() {
    m_Unarmed = false;
    Run(TriggerOnDisable);
}

void ParticlesOnEnable::Run(TriggerType trigger) {
    RunParticleTrigger(m_ParallaxParticles.Get(), trigger);
}

void ParticlesOnGrab::Describe(Engine::Schema<ParticlesOnGrab>& schema) {
    schema.Field("TriggerOnGrab", &ParticlesOnGrab::TriggerOnGrab);
    schema.Field("TriggerOnRelease", &ParticlesOnGrab::TriggerOnRelease);
    schema.Field("Grabbable", &ParticlesOnGrab::Grabbable);
    schema.Field("GrabbableSockets", &ParticlesOnGrab::GrabbableSockets);
    schema.Field("m_ParallaxParticles", &ParticlesOnGrab::m_ParallaxParticles);
}

void ParticlesOnGrab::OnEnable() {
    // Grabbable is a public field and may have changed since the last enabling, so the old
    // handlers come off the one remembered in m_ListenedGrabbable.
    if (Core::Grabbable* listened = m_ListenedGrabbable.Get()) {
        listened->OnGrab.Unsubscribe(m_GrabConnection);
        listened->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_ListenedGrabbable = Grabbable;
    if (Core::Grabbable* grabbable = Grabbable.Get()) {
        m_GrabConnection = grabbable->OnGrab.Subscribe(this, &ParticlesOnGrab::OnGrab);
        m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &ParticlesOnGrab::OnRelease);
    }
    // Each watch is dropped before assign overwrites it, as the connections needed to unsubscribe
    // would be lost with it.
    for (SocketWatch& watch : m_Watches)
        watch.Drop();
    // One watch for each socket, at the same index; an empty socket entry gets a watch that
    // listens to nothing.
    m_Watches.assign(GrabbableSockets.size(), SocketWatch{});
    for (size_t i = 0; i < GrabbableSockets.size(); ++i)
        m_Watches[i].Watch(GrabbableSockets[i].Get(), this, &ParticlesOnGrab::OnPieceAttached,
                           &ParticlesOnGrab::OnPieceDetached);
}

void ParticlesOnGrab::OnDisable() {
    if (Core::Grabbable* listened = m_ListenedGrabbable.Get()) {
        listened->OnGrab.Unsubscribe(m_GrabConnection);
        listened->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_ListenedGrabbable.Reset();
    // The handlers on pieces already seated stay: grabbing them still counts.
    for (SocketWatch& watch : m_Watches)
        watch.Drop();
}

// Listens to the grabbable of a piece that enters a watched socket, and keeps both connections
// beside it so that OnPieceDetached can undo them. Pieces without a grabbable are passed over.
void ParticlesOnGrab::OnPieceAttached(Sockets::Socket&, Sockets::ISocketable& piece) {
    Core::Grabbable* grabbable = Core::GrabbableUtil::GetGrabbable(&piece);
    if (!grabbable)
        return;
    PieceHandlers handlers{grabbable, grabbable->OnGrab.Subscribe(this, &ParticlesOnGrab::OnGrab),
                           grabbable->OnRelease.Subscribe(this, &ParticlesOnGrab::OnRelease)};
    m_PieceHandlers.push_back(std::move(handlers));
}

void ParticlesOnGrab::OnPieceDetached(Sockets::Socket&, Sockets::ISocketable& piece) {
    // Leaving the socket counts as a release, because the handlers removed below will not hear one
    // that comes later.
    CountRelease();
    Core::Grabbable* grabbable = Core::GrabbableUtil::GetGrabbable(&piece);
    std::erase_if(m_PieceHandlers, [grabbable](PieceHandlers& handlers) {
        if (handlers.Grabbable.Get() != grabbable)
            return false;
        // When the piece has no grabbable, the null also matches entries whose grabbable is gone;
        // those are erased with nothing to unsubscribe from.
        if (Core::Grabbable* live = handlers.Grabbable.Get()) {
            live->OnGrab.Unsubscribe(handlers.Grab);
            live->OnRelease.Unsubscribe(handlers.Release);
        }
        return true;
    });
}

// The trigger runs at each grab, not just the first, so with Play a second touch restarts the
// effect.
void ParticlesOnGrab::OnGrab(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    ++m_GrabCount;
    TriggerOnGrabNow();
}

void ParticlesOnGrab::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    CountRelease();
}

// Runs the release trigger only when no hold is left. After two grabs the first release takes the
// count from 2 to 1 and returns; the second takes it to 0 and triggers.
void ParticlesOnGrab::CountRelease() {
    --m_GrabCount;
    if (m_GrabCount > 0)
        return;
    TriggerOnReleaseNow();
    // A release at count 0 gives -1. Back at 0, the next grab counts as 1 and its release ends the
    // hold again.
    m_GrabCount = 0;
}

// Runs the trigger without touching the grab count, as does TriggerOnReleaseNow.
void ParticlesOnGrab::TriggerOnGrabNow() {
    Run(TriggerOnGrab);
}

void ParticlesOnGrab::TriggerOnReleaseNow() {
    Run(TriggerOnRelease);
}

void ParticlesOnGrab::Run(TriggerType trigger) {
    RunParticleTrigger(m_ParallaxParticles.Get(), trigger);
}

// Read when a gift is made, so a change applies from the next one and leaves particles already
// given as they are.
void ParticleGiver::SetParallaxParticles(Effects::ParallaxParticles* particles) {
    m_ParallaxParticles = particles;
}

// Does not move the subscriptions: the watch stays on the old socket until the component is
// enabled again.
void ParticleGiver::SetSocket(Sockets::Socket* socket) {
    m_Socket = socket;
}

void ParticlesOnAttach::SetSocket(Sockets::Socket* socket) {
    m_Socket = socket;
}

void ParticlesOnAttach::SetParallaxParticles(Effects::ParallaxParticles* particles) {
    m_ParallaxParticles = particles;
}

void ParticlesOnEnable::SetParallaxParticles(Effects::ParallaxParticles* particles) {
    m_ParallaxParticles = particles;
}

// Looked up at each trigger, so the new particles answer from the next event on; the previous ones
// are not stopped.
void ParticlesOnGrab::SetParallaxParticles(Effects::ParallaxParticles* particles) {
    m_ParallaxParticles = particles;
}

}  // namespace KavoPlayset::Effects
