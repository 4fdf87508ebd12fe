/*
 * Keeps a bodysuit's extra drawing at the right depth, swaps its mesh with the state of the suit,
 * and passes touches on to the suit. Bodysuit calls OnReveal, OnAttach and OnStash; the first of
 * these must come before a mesh swap, because it records the default mesh that the other two fall
 * back on. Position is handled apart from those calls, in each update.
 */
#include "pudlet/activities/dress/bodysuit_prop.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/bodysuit.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/baby_name_mesh_pair.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(BodysuitProp, "Pudlet.Dress.BodysuitProp");

void BodysuitProp::Describe(Engine::Schema<BodysuitProp>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Placement", &BodysuitProp::Placement);
}

Bodysuit* BodysuitProp::GetBodysuit() {
    return Engine::CachedInParent(m_Bodysuit, GetNode());
}

Engine::MeshRenderer* BodysuitProp::Renderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

const std::vector<Engine::Ref<Utils::BabyNameMeshPair>>& BodysuitProp::BabyNameMeshPairs() {
    // A flag, not an empty list, marks the search as done, so a prop without pairs is not searched
    // again; pairs added later go unnoticed.
    if (!m_PairsGathered) {
        m_PairsGathered = true;
        for (Utils::BabyNameMeshPair* pair : GetNode().GetComponentsInChildren<Utils::BabyNameMeshPair>(true))
            m_BabyNameMeshPairs.emplace_back(pair);
    }
    return m_BabyNameMeshPairs;
}

std::shared_ptr<Engine::Mesh> BodysuitProp::GetMeshForActiveBaby() {
    BabyPuppet::BabyName baby = Activity::ActivityBabyChooser::ActiveBaby();
    for (const Engine::Ref<Utils::BabyNameMeshPair>& pair : BabyNameMeshPairs())
        if (pair && pair->BabyName == baby)
            return pair->Mesh;
    return m_DefaultMesh;
}

void BodysuitProp::OnReveal() {
    // Only the first reveal counts, as the renderer may hold a baby's mesh later. The flag is
    // needed because a null default is possible too.
    if (m_DefaultMeshKnown)
        return;
    Engine::MeshRenderer* renderer = Renderer();
    m_DefaultMesh = renderer ? renderer->GetMesh() : nullptr;
    m_DefaultMeshKnown = true;
}

void BodysuitProp::OnAttach() {
    if (Engine::MeshRenderer* renderer = Renderer())
        renderer->SetMesh(GetMeshForActiveBaby());
}

void BodysuitProp::OnStash() {
    // Before the first reveal the default is still null, and setting it would clear the drawing.
    if (Engine::MeshRenderer* renderer = Renderer(); renderer && m_DefaultMeshKnown)
        renderer->SetMesh(m_DefaultMesh);
}

void BodysuitProp::OnUpdate() {
    Bodysuit* bodysuit = GetBodysuit();
    if (!bodysuit)
        return;
    float depth = bodysuit->IsAttached() || bodysuit->IsHanging() ? CLOSE_DEPTH : LOOSE_DEPTH;
    // Larger z is further back: a worn prop placed in front sits at the suit's z minus 0.05.
    float toward = Placement == BodysuitPropPlacement::Back ? 1.0f : -1.0f;
    GetNode().SetPosition(bodysuit->GetNode().Position() + Engine::Vector3(0, 0, toward * depth));
}

void BodysuitProp::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Release(touch);
}

void BodysuitProp::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Grab(touch);
}

void BodysuitProp::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Grab(touch);
}

// Sliding off the area does not let go; touch up and cancel release the suit.
void BodysuitProp::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void BodysuitProp::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Release(touch);
}

}  // namespace Pudlet::Dress
