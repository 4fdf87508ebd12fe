/*
 * Hands out clones of the template toys found beneath it, drawn at random without repeats until
 * the bag of unused ones is empty. CreateToy draws from the bag and uses m_History to refuse a
 * second living copy of a toy that doesn't allow one.
 */
#include "pudlet/activities/playtime/toy_pool.h"

#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/toy.h"

namespace Pudlet::Play {

ENGINE_REGISTER(ToyPool, "Pudlet.Play.ToyPool");

void ToyPool::Describe(Engine::Schema<ToyPool>&) {}

void ToyPool::OnWake() {
    for (Toy* toy : GetNode().GetComponentsInChildren<Toy>()) {
        m_AllToys.emplace_back(toy);
        // Gathered once on waking; a template's permission changed later doesn't alter this flag.
        AnyToyAllowsMultipleInstances = AnyToyAllowsMultipleInstances || toy->AllowMultipleInstances();
    }
    // Templates never take part in play.
    for (const auto& toy : m_AllToys)
        if (&toy->GetNode() != &GetNode())
            toy->GetNode().SetActive(false);
}

std::vector<Toy*> ToyPool::AllToys() const {
    std::vector<Toy*> toys;
    for (const auto& toy : m_AllToys)
        if (toy)
            toys.push_back(toy.Get());
    return toys;
}

std::vector<Toy*> ToyPool::UnusedToys() const {
    std::vector<Toy*> toys;
    for (const auto& toy : m_UnusedToys)
        if (toy)
            toys.push_back(toy.Get());
    return toys;
}

void ToyPool::SetUnusedToys(const std::vector<Toy*>& toys) {
    m_UnusedToys.assign(toys.begin(), toys.end());
}

bool ToyPool::ToyExists(Toy& toy) {
    // The key is the node's name, so templates need distinct names.
    auto found = m_History.find(toy.GetNode().Name());
    if (found == m_History.end())
        return false;
    const Toy* copy = found->second.Get();
    // Destruction waits for the frame's end; a copy on its way out is gone already.
    return copy && !copy->GetNode().IsMarkedForDestroy();
}

Toy* ToyPool::Draw() {
    std::erase_if(m_UnusedToys, [](const Engine::Ref<Toy>& toy) { return !toy; });
    // A refill needs m_AllToys to hold something, which CreateToy makes sure of before it draws.
    if (m_UnusedToys.empty())
        m_UnusedToys = m_AllToys;
    size_t index = 0;
    // The upper end must be excluded: 3 toys give index 0, 1 or 2.
    if (m_UnusedToys.size() > 1)
        index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_UnusedToys.size())));
    Toy* pick = m_UnusedToys[index].Get();
    m_UnusedToys.erase(m_UnusedToys.begin() + static_cast<std::ptrdiff_t>(index));
    return pick;
}

Toy* ToyPool::CreateToy() {
    std::erase_if(m_AllToys, [](const Engine::Ref<Toy>& toy) { return !toy; });
    while (!m_AllToys.empty()) {
        Toy* pick = Draw();
        if (pick && (pick->AllowMultipleInstances() || !ToyExists(*pick))) {
            Engine::Node& original = pick->GetNode();
            Engine::Node& clone = Engine::Node::Clone(original, GetNode().Parent());
            // The clone takes the template's exact name and position while still inactive, and is
            // switched on afterwards.
            clone.SetName(original.Name());
            clone.SetPosition(original.Position());
            Toy* toy = clone.GetComponent<Toy>();
            clone.SetActive(true);
            m_History[original.Name()] = toy;
            return toy;
        }
        // If no toy may repeat, one refused draw ends the attempt; otherwise drawing goes on, and
        // a refill brings the repeatable toy back.
        if (!AnyToyAllowsMultipleInstances)
            return nullptr;
    }
    return nullptr;
}

}  // namespace Pudlet::Play
