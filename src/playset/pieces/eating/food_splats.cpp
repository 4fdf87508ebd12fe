/*
 * Turns a bite into a burst of coloured drops and runs them until they shrink away. The observer
 * asks its driver for one drop per index; each is taken from the raindrop pool, given a start,
 * velocity and colour, and filed under the eater's splat layer. That per-layer map is the shared
 * state: the frame update walks it to move, shrink and retire drops, and a layer's depth event
 * uses it to shift them.
 */
#include "playset/pieces/eating/food_splats.h"

#include <cmath>

#include "foundation/depth/layer.h"
#include "foundation/math/math_util.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/eating/eating.h"
#include "playset/rigs/effects/material_colorer.h"
#include "playset/rigs/effects/rain/raindrop.h"

namespace KavoPlayset::Eating {

ENGINE_REGISTER(FoodSplatDriver, "KavoPlayset.Eating.FoodSplatDriver");
ENGINE_REGISTER(SplattingEatObserver, "KavoPlayset.Eating.SplattingEatObserver");

// A drop smaller than this is gone.
constexpr float SPLAT_MIN_SCALE = 0.01f;

using Effects::Rain::Raindrop;
using KavoUtils::Depth::Layer;

void FoodSplatDriver::Describe(Engine::Schema<FoodSplatDriver>& schema) {
    schema.Field("m_Density", &FoodSplatDriver::m_Density);
    schema.Field("m_Directionality", &FoodSplatDriver::m_Directionality);
    schema.Field("m_Impact", &FoodSplatDriver::m_Impact);
    schema.Field("m_ImpactDeviation", &FoodSplatDriver::m_ImpactDeviation);
    schema.Field("m_AngleDeviation", &FoodSplatDriver::m_AngleDeviation);
    schema.Field("m_Gravity", &FoodSplatDriver::m_Gravity);
    schema.Field("m_Hold", &FoodSplatDriver::m_Hold);
    schema.Field("m_Decay", &FoodSplatDriver::m_Decay);
}

void FoodSplatDriver::SetBurst(int density, float directionality, float impact, float impactDeviation,
                               float angleDeviation) {
    m_Density = density;
    m_Directionality = directionality;
    m_Impact = impact;
    m_ImpactDeviation = impactDeviation;
    m_AngleDeviation = angleDeviation;
}

// Read on each frame update, so a change also reaches drops already in flight, while the burst
// values count only at the moment a drop is thrown.
void FoodSplatDriver::SetFall(float gravity, int hold, float decay) {
    m_Gravity = gravity;
    m_Hold = hold;
    m_Decay = decay;
}

Effects::Rain::RaindropPool* FoodSplatDriver::Pool() {
    if (!m_Pool)
        m_Pool = GetNode().GetComponentInChildren<Effects::Rain::RaindropPool>(true);
    return m_Pool.Get();
}

// Throwing

void FoodSplatDriver::CreateBurst(IEater* eater, IEdible* edible) {
    for (int i = 0; i < m_Density; ++i)
        CreateSplat(eater, edible, i);
}

// With three colours, index 4 gives 4 % 3 = 1, the second colour. The empty check also keeps the
// modulo from dividing by zero.
Engine::Color FoodSplatDriver::GetEdibleColor(const IEdible* edible, int index) const {
    if (!edible || edible->EdibleColors().empty())
        return Engine::Color(1.0f);
    const std::vector<Engine::Color>& colors = edible->EdibleColors();
    return colors[static_cast<size_t>(index) % colors.size()];
}

void FoodSplatDriver::CreateSplat(IEater* eater, IEdible* edible, int index) {
    Layer* layer = eater && edible ? eater->SplatLayer() : nullptr;
    // The angle below divides by the density, so zero or less must stop here.
    if (!layer || m_Density <= 0)
        return;
    Engine::Vector2 mouth = eater->Position();
    // The drop starts at the mouth in x and y but at the splat layer's depth in z.
    Engine::Vector3 start(mouth, layer->GetNode().Position().z);

    float r1 = Engine::Random::Value();
    float s1 = KavoUtils::MathUtil::RandomSign();
    // Each index owns a slot of 360 / density degrees, and the random part moves the drop off its
    // even place. With density 4, index 1, deviation 0.5, r1 0.5 and s1 -1: (-0.25 + 1) * 360 / 4
    // = 67.5 degrees instead of 90.
    float degrees = (m_AngleDeviation * r1 * s1 + static_cast<float>(index)) * 360.0f / static_cast<float>(m_Density);
    float r2 = Engine::Random::Value();
    float s2 = KavoUtils::MathUtil::RandomSign();
    // The deviation is relative to the impact: impact 0.2, deviation 0.5, r2 0.4 and s2 +1 give
    // 0.2 * (0.2 + 1) = 0.24.
    float speed = m_Impact * (m_ImpactDeviation * r2 * s2 + 1.0f);
    float radians = degrees * Engine::Math::DEG_TO_RAD;
    Engine::Vector2 velocity = Engine::Vector2(std::cos(radians), std::sin(radians)) * speed;
    // Part of the push from the food towards the mouth carries on past it.
    if (Core::Moveable* food = edible->GetMoveable())
        velocity += m_Directionality * (mouth - food->Position());
    Engine::Color color = GetEdibleColor(edible, index);

    Effects::Rain::RaindropPool* pool = Pool();
    Raindrop* drop = pool ? pool->Depool() : nullptr;
    if (!drop)
        return;
    drop->GetNode().SetPosition(start);
    if (Core::Moveable* body = drop->GetMoveable())
        body->SetVelocity(velocity);
    AddSplat(*layer, *drop);
    ColorSplat(*drop, color);
    UpdateSplat(*drop);
}

void FoodSplatDriver::ColorSplat(Raindrop& drop, const Engine::Color& color) {
    if (Effects::Color::MaterialColorer* colorer = drop.Colorer())
        colorer->SetColor(color);
}

// The drops of each layer

void FoodSplatDriver::AddSplat(Layer& layer, Raindrop& drop) {
    // The lookup makes the layer's entry if there is none. An empty list means this is the first
    // drop, the moment to subscribe; later drops share that connection. An older connection is
    // dropped first so that the handler is not added twice.
    LayerSplats& splats = m_SplatsByLayer[Engine::Ref<Layer>(&layer)];
    if (splats.Drops.empty()) {
        if (splats.DepthConnection)
            layer.OnDepthDidChange.Unsubscribe(splats.DepthConnection);
        splats.DepthConnection = layer.OnDepthDidChange.Subscribe(this, &FoodSplatDriver::OnLayerDepthChange);
    }
    splats.Drops.emplace_back(&drop);
}

void FoodSplatDriver::RemoveSplat(Layer& layer, Raindrop& drop) {
    auto found = m_SplatsByLayer.find(Engine::Ref<Layer>(&layer));
    if (found != m_SplatsByLayer.end()) {
        std::erase(found->second.Drops, Engine::Ref<Raindrop>(&drop));
        if (found->second.Drops.empty()) {
            // The connection is kept in the entry, so it must be used before the entry is erased.
            layer.OnDepthDidChange.Unsubscribe(found->second.DepthConnection);
            m_SplatsByLayer.erase(found);
        }
    }
    drop.Repool();
}

void FoodSplatDriver::UpdateSplat(Raindrop& drop) {
    drop.UpdateRaindrop(Gravity());
}

void FoodSplatDriver::UpdateDecay(Raindrop& drop) {
    // The loss is a share of the current scale, so with a decay below 1 the scale only nears zero,
    // and DetectDecay needs its cut-off. With decay 0.5 a drop of scale 1 is at 0.0156 after six
    // shrinking frames and 0.0078 after seven, when it is removed.
    if (drop.FrameCount() > m_Hold)
        drop.SetScale(drop.Scale() * (1.0f - m_Decay));
}

bool FoodSplatDriver::DetectDecay(const Raindrop& drop) const {
    return drop.Scale() < SPLAT_MIN_SCALE;
}

void FoodSplatDriver::UpdateSplatDepth(Raindrop& drop, Layer& layer) {
    Engine::Node& node = drop.GetNode();
    Engine::Vector3 position = node.Position();
    position.z = layer.GetNode().Position().z;
    node.SetPosition(position);
}

void FoodSplatDriver::OnLayerDepthChange(Layer& layer) {
    auto found = m_SplatsByLayer.find(Engine::Ref<Layer>(&layer));
    if (found == m_SplatsByLayer.end())
        return;
    std::vector<Engine::Ref<Raindrop>> drops = found->second.Drops;
    for (const Engine::Ref<Raindrop>& drop : drops)
        if (Raindrop* live = drop.Get())
            UpdateSplatDepth(*live, layer);
}

void FoodSplatDriver::OnUpdate() {
    // RemoveSplat can take a drop out of its list and the whole layer out of the map, so both
    // loops run over copies and the map is searched again for each layer.
    std::vector<Engine::Ref<Layer>> layers;
    layers.reserve(m_SplatsByLayer.size());
    for (const auto& [layer, splats] : m_SplatsByLayer)
        layers.push_back(layer);
    for (const Engine::Ref<Layer>& layerRef : layers) {
        Layer* layer = layerRef.Get();
        auto found = m_SplatsByLayer.find(layerRef);
        if (!layer || found == m_SplatsByLayer.end())
            continue;
        std::vector<Engine::Ref<Raindrop>> drops = found->second.Drops;
        for (const Engine::Ref<Raindrop>& dropRef : drops) {
            Raindrop* drop = dropRef.Get();
            if (!drop)
                continue;
            UpdateSplat(*drop);
            UpdateDecay(*drop);
            if (DetectDecay(*drop))
                RemoveSplat(*layer, *drop);
        }
    }
}

// The observer on the creature

void SplattingEatObserver::Describe(Engine::Schema<SplattingEatObserver>&) {}

// Returns the splat driver, not a depth layer. A failed search is repeated at the next call.
FoodSplatDriver* SplattingEatObserver::GetSplatLayer() {
    if (!m_SplatLayer)
        m_SplatLayer = GetNode().GetComponentInChildren<FoodSplatDriver>();
    return m_SplatLayer.Get();
}

void SplattingEatObserver::OnDidEat(IEater& eater, IEdible& edible) {
    if (FoodSplatDriver* driver = GetSplatLayer())
        for (int i = 0; i < driver->Density(); ++i)
            driver->CreateSplat(&eater, &edible, i);
}

}  // namespace KavoPlayset::Eating
