#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/face_food_overlay.h"
#include "pudlet/activities/food/food_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
class Mesh;
class Node;
class ParticleSystem;
}  // namespace Engine
namespace Pudlet::BabyPuppet {
class FacePartSocket;
}

namespace Pudlet::Food {

class FoodBlob;
class FoodSplat;
class Towel;

/// The food splats on one baby's face: it sticks them to sockets on the face, shrinks those a towel passes
/// over, and makes the face sparkle when the last one is gone.
class FoodSplatsController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FoodSplatsController>& schema);

    static constexpr int MAX_SPLATS = 90;
    static constexpr float SPLAT_Z = 0.113f;     // world depth of the splats, just in front of the face
    static constexpr float TOWEL_REACH = 0.5f;   // units from the towel at which a splat is wiped
    static constexpr float CLEAN_TIME = 0.3f;    // s of one wipe
    static constexpr float CLEAN_AMOUNT = 0.3f;  // scale one wipe takes off
    static constexpr float GONE_SCALE = 0.2f;    // a splat this small is wiped away
    static constexpr float SPRAY_LIFT = 0.5f;    // units toward the camera of a wipe's crumb

    using SplatEntry = std::pair<Engine::Ref<FoodSplat>, Engine::Ref<BabyPuppet::FacePartSocket>>;

    /// The controller that woke last: the active baby's.
    static FoodSplatsController* Instance() { return s_Instance.Get(); }

    FoodSceneController* SceneController() const { return m_SceneController.Get(); }
    FaceFoodOverlay* GetFaceFoodOverlay() const { return m_FaceFoodOverlay.Get(); }
    Engine::Node* PuppetHolder() const { return m_PuppetHolder.Get(); }
    const std::vector<std::shared_ptr<Engine::Mesh>>& MainSplatMeshes() const { return m_MainSplatMeshes; }
    const std::vector<std::shared_ptr<Engine::Mesh>>& SecondarySplatMeshes() const { return m_SecondarySplatMeshes; }
    /// Each splat with the socket it sticks to, in the order they were made.
    const std::vector<SplatEntry>& FoodSplats() const { return m_FoodSplats; }
    Engine::ParticleSystem* SparkleController();

    void CreateFoodSplats(BabyPuppet::FacePartSocket& socket, FoodBlob& blob, bool mainSplat);
    /// Starts wiping every splat within reach of the held towel that is not being wiped already.
    void CleanFoodSplats(Towel& towel);
    void CreateFoodSpray(FoodSplat& splat);
    Engine::Routine CleanupSplat(Engine::Ref<FoodSplat> splat);
    Engine::Routine ScaleOverTimeAsync(Engine::Ref<Engine::Node> node);

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void RemoveSplat(const FoodSplat& splat);

    Engine::Ref<FoodSceneController> m_SceneController;
    Engine::Ref<FaceFoodOverlay> m_FaceFoodOverlay;
    Engine::Ref<Engine::Node> m_PuppetHolder;
    std::vector<std::shared_ptr<Engine::Mesh>> m_MainSplatMeshes;
    std::vector<std::shared_ptr<Engine::Mesh>> m_SecondarySplatMeshes;
    std::vector<SplatEntry> m_FoodSplats;
    Engine::Ref<Engine::ParticleSystem> m_SparkleController;

    static inline Engine::Ref<FoodSplatsController> s_Instance;
};

}  // namespace Pudlet::Food
