#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class Toy;

/// The toy templates (its children) and the copies made of them: templates come out of a shuffle bag, and a toy
/// that does not allow several copies is made again only once its last copy is gone.
class ToyPool final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToyPool>& schema);

    /// A new copy, at the template's place and under the pool's parent; none when no template may be copied now.
    Toy* CreateToy();
    /// Whether the last copy of this template still exists (a destroyed copy does not).
    bool ToyExists(Toy& toy);

    std::vector<Toy*> AllToys() const;
    std::vector<Toy*> UnusedToys() const;
    void SetUnusedToys(const std::vector<Toy*>& toys);
    const std::map<std::string, Engine::Ref<Toy>>& History() const { return m_History; }
    bool AnyToyAllowsMultipleInstances = false;
    Engine::Node& Transform() const { return GetNode(); }

private:
    void OnWake() override;
    /// Takes the next template out of the bag, starting a new pass when it is empty.
    Toy* Draw();

    std::vector<Engine::Ref<Toy>> m_AllToys;
    std::map<std::string, Engine::Ref<Toy>> m_History;
    std::vector<Engine::Ref<Toy>> m_UnusedToys;
};

}  // namespace Pudlet::Play
