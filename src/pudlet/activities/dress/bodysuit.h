#pragma once

#include <memory>
#include <set>

#include "pudlet/activities/dress/dress_item.h"

namespace Pudlet::Dress {

class BodysuitHanger;
class BodysuitPattern;
class BodysuitProp;
class BodysuitStencil;

/// A dress item worn on the body. It hangs from a hanger until first taken; its printed pattern shows only inside
/// its stencil, which is the bodysuit's outline while off the baby and the baby's torso once worn. Each bodysuit
/// out of its stash holds a stencil value of its own, so that the patterns of two bodysuits never mix.
class Bodysuit final : public DressItem {
public:
    static void Describe(Engine::Schema<Bodysuit>& schema);

    /// Forgets every stencil value in use, so that a new visit to the scene starts with none.
    static void OnSceneEnable();
    /// The stencil values in use, made on first use.
    static std::set<int>& StencilRefValues();

    BodysuitHanger* GetHanger() const { return m_Hanger.Get(); }
    bool IsHanging() const { return m_Hanger.Get() != nullptr; }

    /// The pattern's "_Ref"; writing it sets the pattern's and the stencil's own material instances.
    int StencilRef();
    void SetStencilRef(int value);
    /// Takes the first free value of 2, 4, 8, ... 128.
    void UpdateStencilRef();
    void RemoveStencilRef();
    /// The top middle of the stencil mesh's bounds, in the world's x and y.
    Engine::Vector2 TopPoint();

    BodysuitProp* Prop();
    BodysuitPattern* Pattern();
    BodysuitStencil* Stencil();

    void OnReveal(DressItemStash& stash) override;
    void OnStash() override;
    void AttachToSocket(DressItemSocket& socket) override;
    void Grab(const std::shared_ptr<KavoTouch::Touch>& touch) override;

protected:
    void OnUpdate() override;

private:
    static std::unique_ptr<std::set<int>> s_StencilRefValues;

    Engine::Ref<BodysuitHanger> m_Hanger;
    Engine::Ref<BodysuitProp> m_Prop;
    Engine::Ref<BodysuitPattern> m_Pattern;
    Engine::Ref<BodysuitStencil> m_Stencil;
};

}  // namespace Pudlet::Dress
