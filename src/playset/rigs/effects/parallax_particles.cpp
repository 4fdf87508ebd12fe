/*
 * Plays effects as clones of a template particle system. Play stops the clone in hand and asks
 * MakeClone for another, which picks the simulation space, hooks up depth and, if asked,
 * sub-emitter panning, and adds a WaitAndDestroyParticleSystem that removes the clone once it has
 * run out. Events drive the rest: parallax moves shift sub-emitter particles, depth changes
 * rewrite the root's particles, and a piece leaving or entering a socket moves the clone or
 * continues it in a fresh one. m_CurrentSystem may turn empty between calls, since clones destroy
 * themselves.
 */
#include "playset/rigs/effects/parallax_particles.h"

#include <algorithm>
#include <string>

#include "foundation/depth/layer.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "playset/rigs/parallax/parallax_transform.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Effects {

ENGINE_REGISTER(ParallaxParticles, "KavoPlayset.Effects.ParallaxParticles");
ENGINE_REGISTER(WaitAndDestroyParticleSystem, "KavoPlayset.Effects.WaitAndDestroyParticleSystem");

constexpr const char* CLONE_PREFIX = "Particle : ";

namespace {

std::vector<Engine::ParticleSystem*> SystemsOf(Engine::Node& root) {
    return root.GetComponentsInChildren<Engine::ParticleSystem>(true);
}

}  // namespace

void ParallaxParticles::Describe(Engine::Schema<ParallaxParticles>& schema) {
    schema.Field("m_ParticleSystem", &ParallaxParticles::m_ParticleSystem);
    schema.Field("DefaultParallaxSpace", &ParallaxParticles::DefaultParallaxSpace);
    schema.Field("m_Socketable", &ParallaxParticles::m_Socketable);
    schema.Field("m_FixSubEmitterParallax", &ParallaxParticles::m_FixSubEmitterParallax);
}

// A clone plays, stops and pauses as a whole: its root with every system below it.
void ParallaxParticles::Play() {
    // The stop must come first, because the next line overwrites the reference to the old clone,
    // which then runs out and destroys itself. When MakeClone returns null, m_CurrentSystem ends
    // up empty and a later Stop or Pause does nothing.
    Stop();
    m_CurrentSystem = MakeClone();
    if (Engine::ParticleSystem* root = m_CurrentSystem.Get())
        for (Engine::ParticleSystem* system : SystemsOf(root->GetNode()))
            system->Play();
}

void ParallaxParticles::Stop() {
    if (Engine::ParticleSystem* root = m_CurrentSystem.Get())
        for (Engine::ParticleSystem* system : SystemsOf(root->GetNode()))
            system->Stop();
}

void ParallaxParticles::Pause() {
    if (Engine::ParticleSystem* root = m_CurrentSystem.Get())
        for (Engine::ParticleSystem* system : SystemsOf(root->GetNode()))
            system->Pause();
}

void ParallaxParticles::OnEnable() {
    // The setter can change m_Socketable while subscriptions exist, so the piece really listened
    // to is kept apart in m_ListenedPiece and released before a new subscription.
    UnsubscribePiece();
    if (Sockets::Socketable* piece = m_Socketable.Get()) {
        m_ListenedPiece = piece;
        m_AttachConnection = piece->OnDidAttach.Subscribe(this, &ParallaxParticles::OnPieceAttached);
        m_DetachConnection = piece->OnDidDetach.Subscribe(this, &ParallaxParticles::OnPieceDetached);
    }
}

void ParallaxParticles::OnDisable() {
    // Only subscriptions end here; a clone already playing is not stopped by this method.
    UnsubscribePiece();
    UnsubscribeParallax();
}

void ParallaxParticles::UnsubscribePiece() {
    if (Sockets::Socketable* piece = m_ListenedPiece.Get()) {
        piece->OnDidAttach.Unsubscribe(m_AttachConnection);
        piece->OnDidDetach.Unsubscribe(m_DetachConnection);
    }
    m_ListenedPiece.Reset();
}

void ParallaxParticles::UnsubscribeParallax() {
    if (Parallax::ParallaxTransform* parallax = m_ListenedParallax.Get())
        parallax->OnDidParallax.Unsubscribe(m_ParallaxConnection);
    m_ListenedParallax.Reset();
}

Engine::ParticleSystem* ParallaxParticles::MakeClone() {
    // Play on a disabled component makes no clone, so code that builds such a node must activate
    // it before playing.
    if (!IsActiveAndEnabled())
        return nullptr;
    Engine::ParticleSystem* original = m_ParticleSystem.Get();
    if (!original) {
        Engine::Log::Warning("Trying to instantiate a null Parallax Particle system on {0}.", GetNode().Name());
        return nullptr;
    }
    Engine::Node& own = GetNode();
    // A parallax node found from this node upwards wins, then DefaultParallaxSpace; with neither,
    // the particles simulate relative to this node itself.
    Parallax::ParallaxTransform* fallback = DefaultParallaxSpace.Get();
    Engine::Node* fallbackSpace = fallback ? &fallback->GetNode() : &own;

    Engine::Node& clone = Engine::Node::Clone(original->GetNode(), &own, true);
    clone.SetName(CLONE_PREFIX + own.Name());
    clone.SetLocalPosition(Engine::Vector3(0.0f));
    Parallax::ParallaxTransform* parallax = own.GetComponentInParent<Parallax::ParallaxTransform>(true);
    Engine::Node* space = parallax ? &parallax->GetNode() : fallbackSpace;
    std::vector<Engine::ParticleSystem*> systems = SystemsOf(clone);
    Engine::ParticleSystem* root = clone.GetComponent<Engine::ParticleSystem>();
    for (Engine::ParticleSystem* system : systems) {
        system->SetSimulationSpace(Engine::ParticleSpace::Custom);
        system->SetCustomSimulationSpace(space);
    }

    // Sub-emitters simulate in world space and are moved by hand as the parallax node pans. Without a parallax
    // node above there is no pan to follow, so the fix has nothing to do.
    if (m_FixSubEmitterParallax && parallax) {
        // Clones that ran out took their sub-emitters with them.
        std::erase_if(m_SubEmitters, [](const Engine::Ref<Engine::ParticleSystem>& entry) { return !entry; });
        // m_ParallaxConnection holds a single connection. Overwriting it without this call would
        // leave the earlier subscription with no way to end it.
        UnsubscribeParallax();
        m_ListenedParallax = parallax;
        m_ParallaxConnection = parallax->OnDidParallax.Subscribe(this, &ParallaxParticles::OnParallax);
        // The baseline for OnParallax: the first move after this shifts particles only by the pan
        // since now, not by the node's whole position.
        m_PreviousParallaxPosition = parallax->Position();
        int largest = 0;
        for (Engine::ParticleSystem* system : systems) {
            // The root stays in the custom space, which already carries its particles along;
            // shifting them by hand as well would pan them twice.
            if (system == root)
                continue;
            m_SubEmitters.emplace_back(system);
            system->SetSimulationSpace(Engine::ParticleSpace::World);
            largest = std::max(largest, system->MaxParticles());
        }
        // Sized only the first time. With sub-emitters of at most 50 and 200 particles the buffer
        // gets 200 entries; if a later clone needs 300, OnParallax grows it.
        if (m_FixedParticles.empty())
            m_FixedParticles.resize(static_cast<size_t>(largest));
    }

    clone.AddComponent<WaitAndDestroyParticleSystem>();

    // A clone that cannot be placed in the depth tree never plays, so nothing would ever destroy it.
    auto* cloneLayer = clone.GetComponent<KavoUtils::Depth::Layer>();
    if (!cloneLayer) {
        Engine::Log::Warning("Particle object must have a layer!");
        Engine::Node::Destroy(clone);
        return nullptr;
    }
    auto* ownLayer = own.GetComponent<KavoUtils::Depth::Layer>();
    if (!ownLayer) {
        Engine::Log::Warning("Particles' parent must have a layer!");
        Engine::Node::Destroy(clone);
        return nullptr;
    }
    // The handler holds a Ref instead of the bare pointer, so a depth change after the system is
    // gone reaches SetDepth as null and is ignored. It is subscribed before Add so that a depth
    // change caused by Add is not missed.
    Engine::Ref<Engine::ParticleSystem> rootRef(root);
    cloneLayer->OnDepthDidChange.Subscribe(
        root, [rootRef](KavoUtils::Depth::Layer& layer) { SetDepth(rootRef.Get(), &layer.GetNode()); });
    ownLayer->Add(*cloneLayer);
    return root;
}

// Puts all live particles of one system at the node's depth, measured from the custom simulation
// space. With the node at z 5 and the space at z 2, each particle gets z 3; without a space it
// gets 5.
void ParallaxParticles::SetDepth(Engine::ParticleSystem* system, Engine::Node* node) {
    if (!system || !node)
        return;
    std::vector<Engine::Particle> particles(static_cast<size_t>(system->MaxParticles()));
    int count = system->GetParticles(particles);
    Engine::Node* space = system->CustomSimulationSpace().Get();
    float z = node->Position().z - (space ? space->Position().z : 0.0f);
    for (int i = 0; i < count; ++i)
        particles[static_cast<size_t>(i)].Position.z = z;
    system->SetParticles(particles, count);
}

// Adds the parallax node's horizontal movement since the last call to each sub-emitter particle:
// from x 10 to x 12.5, each moves by 2.5. Vertical movement is not applied. Entries whose system
// is gone are skipped here and erased by a later MakeClone.
void ParallaxParticles::OnParallax(Parallax::ParallaxTransform& parallax) {
    float dx = parallax.Position().x - m_PreviousParallaxPosition.x;
    for (const Engine::Ref<Engine::ParticleSystem>& entry : m_SubEmitters) {
        Engine::ParticleSystem* system = entry.Get();
        if (!system)
            continue;
        size_t needed = static_cast<size_t>(system->MaxParticles());
        if (m_FixedParticles.size() < needed)
            m_FixedParticles.resize(needed);
        int count = system->GetParticles(m_FixedParticles);
        for (int i = 0; i < count; ++i)
            m_FixedParticles[static_cast<size_t>(i)].Position.x += dx;
        system->SetParticles(m_FixedParticles, count);
    }
    // Updated once, after the loop, so that all systems get the same shift and the next event does
    // not add this one again.
    m_PreviousParallaxPosition = parallax.Position();
}

void ParallaxParticles::OnPieceDetached(Sockets::Socket& socket, Sockets::Socketable&) {
    Engine::ParticleSystem* current = m_CurrentSystem.Get();
    if (!current)
        return;
    // The effect stays where the piece was.
    current->GetNode().SetParent(&socket.GetNode());
    auto* layer = current->GetNode().GetComponent<KavoUtils::Depth::Layer>();
    KavoUtils::Depth::Layer* socketLayer = socket.GetLayer();
    if (layer && socketLayer)
        socketLayer->Add(*layer);
}

// Continues a running effect at the new place. The old clone stays where OnPieceDetached left it
// and runs out there, while a fresh clone under this node takes over. An effect that no longer
// emits, or has no time left, is not continued.
void ParallaxParticles::OnPieceAttached(Sockets::Socket&, Sockets::Socketable&) {
    Engine::ParticleSystem* old = m_CurrentSystem.Get();
    if (!old || !old->IsEmitting() || std::max(0.0f, old->Duration() - old->Time()) <= 0.0f)
        return;
    Engine::ParticleSystem* fresh = MakeClone();
    // Without a fresh clone the old one remains current and keeps playing.
    if (!fresh)
        return;
    m_CurrentSystem = fresh;
    std::vector<Engine::ParticleSystem*> oldSystems = SystemsOf(old->GetNode());
    // Old and new systems are paired by their order in the hierarchy, and the shorter list sets
    // the limit in case the template was changed in between.
    std::vector<Engine::ParticleSystem*> newSystems = SystemsOf(fresh->GetNode());
    // The effect goes on at the piece for what was left of its time.
    for (size_t i = 0; i < std::min(oldSystems.size(), newSystems.size()); ++i) {
        // With a duration of 5 and a time of 3, the new system runs for 2. A system already past
        // its end gets 0, not a negative duration.
        newSystems[i]->SetDuration(std::max(0.0f, oldSystems[i]->Duration() - oldSystems[i]->Time()));
        newSystems[i]->Play();
        oldSystems[i]->Stop();
    }
}

void WaitAndDestroyParticleSystem::OnUpdate() {
    auto* root = GetNode().GetComponent<Engine::ParticleSystem>();
    if (!root || m_Waiting)
        return;
    // Every clone is played as it is made, so one whose root is no longer alive has stopped, also when it was
    // stopped again before its first frame: waiting to see it play would keep such a clone for good.
    if (root->IsAlive())
        return;
    m_Waiting = true;
    StartRoutine(WaitAndDestroyAsync());
}

// The root can finish while sub-emitters still show particles, so the whole hierarchy is counted
// again each frame, and the node goes at the first check that finds none.
Engine::Routine WaitAndDestroyParticleSystem::WaitAndDestroyAsync() {
    while (true) {
        bool alive = false;
        for (Engine::ParticleSystem* system : SystemsOf(GetNode()))
            alive = alive || system->ParticleCount() > 0;
        if (!alive) {
            Engine::Node::Destroy(GetNode());
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

// Takes effect at the next MakeClone; a clone already playing keeps the template it came from.
void ParallaxParticles::SetParticleSystem(Engine::ParticleSystem* system) {
    m_ParticleSystem = system;
}

void ParallaxParticles::SetCurrentSystem(Engine::ParticleSystem* system) {
    m_CurrentSystem = system;
}

// Only stores the piece. The subscriptions are made in OnEnable, so set it before the component is
// enabled.
void ParallaxParticles::SetSocketable(Sockets::Socketable* socketable) {
    m_Socketable = socketable;
}

}  // namespace KavoPlayset::Effects
