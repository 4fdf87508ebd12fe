#pragma once

#include <memory>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Diaper {

/// Plivet, the robot that brings the clean diaper: it slides in with the diaper in a closed hand, tilting as it
/// comes, and after the hand-over opens its hand and slides out again.
class PlivetController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlivetController>& schema);

    static constexpr float SLIDE_TIME = 1;     // s
    static constexpr float SLIDE_TILT = 8.4f;  // degrees when in

    Engine::Ref<Engine::MeshRenderer> PlivetMeshFilter;
    std::shared_ptr<Engine::Mesh> PlivetClosedHand;
    std::shared_ptr<Engine::Mesh> PlivetOpenHand;
    Engine::Ref<Engine::Node> From;
    Engine::Ref<Engine::Node> To;
    Engine::Ref<Engine::Node> CleanDiaper;

    /// Shows the clean diaper in a closed hand and slides in; done when the robot has arrived.
    Engine::Routine BringInCleanDiaper();
    /// Hides the clean diaper, opens the hand and starts sliding out.
    void SlideOut();

private:
    void ShowHand(const std::shared_ptr<Engine::Mesh>& hand);
    Engine::Routine SlideAsync(bool slideIn);
};

}  // namespace Pudlet::Diaper
