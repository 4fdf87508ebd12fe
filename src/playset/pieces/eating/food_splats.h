#pragma once

#include <unordered_map>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/eating/eat_observer.h"

namespace KavoUtils::Depth {
class Layer;
}
namespace KavoPlayset::Effects::Rain {
class Raindrop;
class RaindropPool;
}  // namespace KavoPlayset::Effects::Rain

namespace KavoPlayset::Eating {

/// Throws bursts of food-coloured drops out of a mouth: they fly, fall, keep their size for a while and then
/// shrink away, each at the depth of the layer it was thrown under. Drops come from the first raindrop pool on
/// the driver's object or below it.
class FoodSplatDriver final : public Engine::Component {
public:
    /// The drops thrown under one layer, and the watch on that layer's depth.
    struct LayerSplats {
        std::vector<Engine::Ref<Effects::Rain::Raindrop>> Drops;
        Engine::Connection DepthConnection;
    };

    static void Describe(Engine::Schema<FoodSplatDriver>& schema);

    /// A whole burst: one splat for every slot round the circle.
    void CreateBurst(IEater* eater, IEdible* edible);
    /// The index-th drop of a burst; nothing without eater, edible, splat layer or a drop to spare.
    void CreateSplat(IEater* eater, IEdible* edible, int index);
    /// White for food without colours; else its colours in turn.
    Engine::Color GetEdibleColor(const IEdible* edible, int index) const;
    void AddSplat(KavoUtils::Depth::Layer& layer, Effects::Rain::Raindrop& drop);
    /// Out of the layer's set and back to its pool.
    void RemoveSplat(KavoUtils::Depth::Layer& layer, Effects::Rain::Raindrop& drop);
    void UpdateSplat(Effects::Rain::Raindrop& drop);
    /// Past the hold the drop loses its share of scale each frame.
    void UpdateDecay(Effects::Rain::Raindrop& drop);
    bool DetectDecay(const Effects::Rain::Raindrop& drop) const;
    void ColorSplat(Effects::Rain::Raindrop& drop, const Engine::Color& color);
    /// Puts the drop at the world depth of the layer's node.
    void UpdateSplatDepth(Effects::Rain::Raindrop& drop, KavoUtils::Depth::Layer& layer);
    void OnLayerDepthChange(KavoUtils::Depth::Layer& layer);

    /// Units per frame per frame, downwards.
    Engine::Vector2 Gravity() const { return {0.0f, -m_Gravity}; }
    int Density() const { return m_Density; }
    Effects::Rain::RaindropPool* Pool();
    const std::unordered_map<Engine::Ref<KavoUtils::Depth::Layer>, LayerSplats>& SplatsByLayer() const {
        return m_SplatsByLayer;
    }

    void SetBurst(int density, float directionality, float impact, float impactDeviation, float angleDeviation);
    void SetFall(float gravity, int hold, float decay);

private:
    void OnUpdate() override;

    int m_Density = 0;               // 1..10 drops a bite, spread evenly round the circle
    float m_Directionality = 0.0f;   // 0..1 of the food-to-mouth vector added to each drop
    float m_Impact = 0.0f;           // 0..1 base launch speed, units per frame
    float m_ImpactDeviation = 0.0f;  // 0..1 relative random change of the speed
    float m_AngleDeviation = 0.0f;   // 0..1 of a drop's angular slot it may stray by
    float m_Gravity = 0.0f;          // 0..0.1 units per frame per frame
    int m_Hold = 0;                  // 0..60 frames a drop keeps its size
    float m_Decay = 0.0f;            // 0..1 of its scale a drop loses each frame after the hold

    Engine::Ref<Effects::Rain::RaindropPool> m_Pool;
    std::unordered_map<Engine::Ref<KavoUtils::Depth::Layer>, LayerSplats> m_SplatsByLayer;
};

/// Makes a creature's bites splat: every meal throws a burst from the splat driver on its object or below.
class SplattingEatObserver final : public Engine::Component, public IEatObserver {
public:
    static void Describe(Engine::Schema<SplattingEatObserver>& schema);

    void OnDidEat(IEater& eater, IEdible& edible) override;
    FoodSplatDriver* GetSplatLayer();

private:
    Engine::Ref<FoodSplatDriver> m_SplatLayer;
};

}  // namespace KavoPlayset::Eating
