#pragma once

#include <memory>

namespace Engine {
template <class T>
class Schema;
class Material;
}  // namespace Engine

namespace Pudlet::Drink {

/// The two materials one bottle's milk needs: the milk body's, and the stencil mask's that clips it to the
/// bottle. Sets are compared by identity, so each bottle holds its own pair and masks never overlap.
struct MilkMaterialSet {
    std::shared_ptr<Engine::Material> Milk;
    std::shared_ptr<Engine::Material> Stencil;

    static void Describe(Engine::Schema<MilkMaterialSet>& schema);
};

}  // namespace Pudlet::Drink
