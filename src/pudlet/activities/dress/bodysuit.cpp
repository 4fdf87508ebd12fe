/*
 * Ties one bodysuit's hanger, prop, pattern and stencil to the events of a dress item. Reveal
 * looks up the hanger and takes a stencil value, a grab lets go of the hanger, attaching swaps
 * meshes, and stashing restores them and gives the value back. The values in use sit in one static
 * set shared by all bodysuits, so reveal and stash have to come in pairs. The overrides run the
 * DressItem version first and then pass the event to the parts that exist.
 */
#include "pudlet/activities/dress/bodysuit.h"

#include <cmath>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/bodysuit_hanger.h"
#include "pudlet/activities/dress/bodysuit_pattern.h"
#include "pudlet/activities/dress/bodysuit_prop.h"
#include "pudlet/activities/dress/bodysuit_stencil.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(Bodysuit, "Pudlet.Dress.Bodysuit");

constexpr const char* STENCIL_REF = "_Ref";
constexpr int FIRST_STENCIL_REF = 2;   // 0 is the cleared buffer; 1 is left to others
constexpr int LAST_STENCIL_REF = 128;  // the highest bit of an 8-bit stencil buffer

std::unique_ptr<std::set<int>> Bodysuit::s_StencilRefValues;

namespace {

void SetRef(Engine::Renderer* renderer, int value) {
    if (!renderer)
        return;
    if (const std::shared_ptr<Engine::Material>& material = renderer->GetMaterial())
        material->SetFloat(STENCIL_REF, static_cast<float>(value));
}

}  // namespace

void Bodysuit::Describe(Engine::Schema<Bodysuit>& schema) {
    schema.Base<DressItem>();
}

// Call this before the scene's bodysuits are revealed: one that still holds a value would no
// longer be in the set, and the next reveal could take the same value.
void Bodysuit::OnSceneEnable() {
    s_StencilRefValues.reset();
}

std::set<int>& Bodysuit::StencilRefValues() {
    if (!s_StencilRefValues)
        s_StencilRefValues = std::make_unique<std::set<int>>();
    return *s_StencilRefValues;
}

BodysuitProp* Bodysuit::Prop() {
    return Engine::CachedInChildren(m_Prop, GetNode(), true);
}

BodysuitPattern* Bodysuit::Pattern() {
    return Engine::CachedInChildren(m_Pattern, GetNode(), true);
}

BodysuitStencil* Bodysuit::Stencil() {
    return Engine::CachedInChildren(m_Stencil, GetNode(), true);
}

// Gives 0 when the pattern, its renderer or its material is absent. The material keeps the value
// as a float, hence the rounding before the cast.
int Bodysuit::StencilRef() {
    BodysuitPattern* pattern = Pattern();
    Engine::MeshRenderer* renderer = pattern ? pattern->Renderer() : nullptr;
    const std::shared_ptr<Engine::Material>& material =
        renderer ? renderer->GetMaterial() : std::shared_ptr<Engine::Material>{};
    return material ? static_cast<int>(std::lround(material->GetFloat(STENCIL_REF))) : 0;
}

void Bodysuit::SetStencilRef(int value) {
    if (BodysuitPattern* pattern = Pattern())
        SetRef(pattern->Renderer(), value);
    if (BodysuitStencil* stencil = Stencil())
        SetRef(stencil->Renderer(), value);
}

void Bodysuit::UpdateStencilRef() {
    std::set<int>& used = StencilRefValues();
    int value = FIRST_STENCIL_REF;
    // With 2 and 4 in use, the loop passes both and stops at 8. The bound ends the doubling at
    // 128, since 256 would not fit in eight bits.
    while (used.count(value) && value < LAST_STENCIL_REF)
        value *= 2;
    SetStencilRef(value);
    used.insert(value);
}

// Reads the value back from the pattern's material, so that must still hold what UpdateStencilRef
// wrote. A result of 0 erases nothing, as the values put in the set start at 2.
void Bodysuit::RemoveStencilRef() {
    StencilRefValues().erase(StencilRef());
}

Engine::Vector2 Bodysuit::TopPoint() {
    BodysuitStencil* stencil = Stencil();
    Engine::MeshRenderer* renderer = stencil ? stencil->Renderer() : nullptr;
    const Engine::Mesh* mesh = renderer ? renderer->GetMesh().get() : nullptr;
    if (!mesh)
        return Position();
    Engine::Bounds bounds = mesh->GetBounds();
    Engine::Vector3 top = bounds.Center + Engine::Vector3(0, bounds.Extents.y, 0);
    // The mesh's bounds are in the stencil's own frame; through it to the bodysuit's node, then to the world.
    Engine::Vector3 local = GetNode().InverseTransformPoint(stencil->GetNode().TransformPoint(top));
    return Engine::Vector2(GetNode().TransformPoint(local));
}

void Bodysuit::OnReveal(DressItemStash& stash) {
    DressItem::OnReveal(stash);
    m_Hanger = GetNode().GetComponentInParent<BodysuitHanger>(true);
    if (BodysuitHanger* hanger = m_Hanger.Get())
        hanger->Rock();
    if (BodysuitProp* prop = Prop())
        prop->OnReveal();
    if (BodysuitStencil* stencil = Stencil())
        stencil->OnReveal();
    UpdateStencilRef();
}

void Bodysuit::OnStash() {
    DressItem::OnStash();
    if (BodysuitProp* prop = Prop())
        prop->OnStash();
    if (BodysuitStencil* stencil = Stencil())
        stencil->OnStash();
    RemoveStencilRef();
}

void Bodysuit::AttachToSocket(DressItemSocket& socket) {
    DressItem::AttachToSocket(socket);
    if (BodysuitProp* prop = Prop())
        prop->OnAttach();
    if (BodysuitStencil* stencil = Stencil())
        stencil->OnAttach();
}

void Bodysuit::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    bool wasGrabbed = IsGrabbed();
    DressItem::Grab(touch);
    // A further touch on a held bodysuit, or a grab that the base class did not accept, must not
    // push the hanger or notify the parts again.
    if (wasGrabbed || !IsGrabbed())
        return;
    if (BodysuitHanger* hanger = m_Hanger.Get()) {
        hanger->Rock();
        // From here IsHanging is false, so OnUpdate stops aligning and the prop moves to its loose
        // depth unless the suit is attached.
        m_Hanger = nullptr;
    }
    if (BodysuitProp* prop = Prop())
        prop->OnGrab();
    if (BodysuitStencil* stencil = Stencil())
        stencil->OnGrab();
}

void Bodysuit::OnUpdate() {
    DressItem::OnUpdate();
    if (BodysuitHanger* hanger = m_Hanger.Get())
        hanger->Align(*this);
}

}  // namespace Pudlet::Dress
