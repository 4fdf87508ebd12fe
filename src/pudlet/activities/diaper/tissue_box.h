#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoTouch {
class Touch;
class TouchAreaObserver;
}  // namespace KavoTouch

namespace Pudlet::Diaper {

class DiaperSceneController;
class Tissue;

/// The tissue box: the paper sticking out of it stretches under the finger and the box leans toward it, until a
/// tissue comes free and follows the finger. It keeps a pool of tissues.
class TissueBox final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TissueBox>& schema);

    static constexpr int TISSUE_COUNT = 30;
    static constexpr float MIN_PULL_DEPTH = 0.15f;  // the finger counts as no lower than this below the pull point
    static constexpr float RELEASE_STRETCH = 2;     // the paper's stretch at which a tissue comes free
    static constexpr float ROTATION_RESPONSE = 0.4f;
    static constexpr float ROTATION_RETURN = 0.1f;
    static constexpr float STRETCH_RESPONSE = 0.15f;

    Engine::Ref<DiaperSceneController> SceneController;
    Engine::Ref<Engine::Node> RotationParent;
    Engine::Ref<Engine::Node> PullBottom;
    Engine::Ref<Engine::Node> PullTop;
    Engine::Ref<Engine::Node> PullTissue;
    float Rotation = 0;

    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    const std::vector<Engine::Ref<Tissue>>& PooledTissues() const { return m_PooledTissues; }
    const std::vector<Engine::Ref<Tissue>>& ActiveTissues() const { return m_ActiveTissues; }
    int ActiveTissueCount() const { return static_cast<int>(m_ActiveTissues.size()); }

    /// The first tissue of the pool not in play, handed the box's finger; none when all are out.
    Tissue* GetTissue();
    void RemoveTissue(Tissue& tissue);

private:
    void OnStart() override;
    void OnUpdate() override;
    DiaperSceneController* Scene();
    void OnBoxTouchDown(const std::shared_ptr<KavoTouch::Touch>& touch);
    void CreatePool();

    Engine::Ref<KavoTouch::TouchAreaObserver> m_TouchAreaObserver;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    std::vector<Engine::Ref<Tissue>> m_PooledTissues;
    std::vector<Engine::Ref<Tissue>> m_ActiveTissues;
};

}  // namespace Pudlet::Diaper
