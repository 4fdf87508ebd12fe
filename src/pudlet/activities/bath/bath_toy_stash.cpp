/*
 * Keeps one toy of its children in play at a time. The list is gathered once, on first use, and
 * the current index then selects from it, wrapping after the last toy.
 */
#include "pudlet/activities/bath/bath_toy_stash.h"

#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_toy.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathToyStash, "Pudlet.Bath.BathToyStash");

void BathToyStash::Describe(Engine::Schema<BathToyStash>& schema) {
    schema.Base<Engine::Component>();
}

const std::vector<Engine::Ref<BathToy>>& BathToyStash::Toys() {
    // A flag rather than a test for emptiness, so a stash without toys is searched only once.
    if (!m_ToysGathered) {
        for (BathToy* toy : GetNode().GetComponentsInChildren<BathToy>())
            m_Toys.emplace_back(toy);
        m_ToysGathered = true;
    }
    return m_Toys;
}

BathToy* BathToyStash::CurrentToy() {
    const auto& toys = Toys();
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(toys.size()))
        return nullptr;
    return toys[static_cast<size_t>(CurrentIndex)].Get();
}

void BathToyStash::OnStart() {
    // Gathered before the loop hides the toys, as the search takes only active ones.
    const auto& toys = Toys();
    for (const Engine::Ref<BathToy>& toy : toys)
        StashToy(toy.Get());
    if (!toys.empty())
        RevealToyAt(Engine::Random::Range(0, static_cast<int>(toys.size())));
}

void BathToyStash::StashToy(BathToy* toy) {
    if (!toy)
        return;
    toy->GetNode().SetActive(false);
    toy->SetPosition(Engine::Vector2(GetNode().Position()));
    toy->Velocity = Engine::Vector2(0.0f);
}

void BathToyStash::RevealToyAt(int index) {
    CurrentIndex = index;
    if (BathToy* toy = CurrentToy())
        toy->GetNode().SetActive(true);
}

void BathToyStash::IncrementIndex() {
    int count = static_cast<int>(Toys().size());
    // With three toys, index 2 is followed by 0.
    CurrentIndex = count > 0 ? (CurrentIndex + 1) % count : 0;
}

void BathToyStash::RevealNextToy() {
    // Must come before the index moves, since the current toy is looked up through it.
    StashToy(CurrentToy());
    IncrementIndex();
    RevealToyAt(CurrentIndex);
}

}  // namespace Pudlet::Bath
