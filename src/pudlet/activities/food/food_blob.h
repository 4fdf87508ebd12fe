#pragma once

#include <functional>
#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/face_food_overlay.h"

namespace Engine {
template <class T>
class Schema;
class Material;
class Mesh;
class Rigidbody2D;
}  // namespace Engine

namespace Pudlet::Food {

class PuppetMaster;

/// One spoonful of food. In its bowl it lies in the physics and follows a finger through it; lifted 0.4 above
/// the bowl it leaves it and moves by itself, in units per frame: after the finger while held, with gravity when
/// let go. It is eaten at an open mouth, splats on the rest of the face, and stretches along its motion.
class FoodBlob final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    using BlobDelegate = std::function<void(FoodBlob& blob)>;

    static void Describe(Engine::Schema<FoodBlob>& schema);

    static constexpr float TOUCH_RESPONSE = 0.25f;  // of the way to the finger per frame
    static constexpr float GRAVITY = 0.0025f;       // units per frame per frame
    static constexpr float OUT_OF_BOUNDS = 5;       // units above or below the middle
    static constexpr int PREDICTION_STEPS = 20;     // frames of flight looked ahead
    static constexpr int ANNOUNCE_STEPS = 6;        // the last step at which a catch is announced

    BlobDelegate Grabbed;
    BlobDelegate PickedUp;
    BlobDelegate Deactivated;
    BlobDelegate TargetAcquired;
    BlobDelegate InMouth;
    BlobDelegate DroppedOnFace;

    Engine::Node* MeshContainer() const { return m_MeshContainer.Get(); }
    Engine::MeshRenderer* GetMeshRenderer() const { return m_MeshRenderer.Get(); }
    Engine::Node* RotationParent() const { return m_RotationParent.Get(); }
    Engine::Node* MetaballMeshTransform() const { return m_MetaballMeshTransform.Get(); }

    BowlController* GetBowlController() const { return m_BowlController.Get(); }
    void SetBowlController(BowlController* bowl) { m_BowlController = bowl; }
    FaceFoodOverlay* GetFaceOverlay() const { return m_FaceOverlay.Get(); }
    void SetFaceOverlay(FaceFoodOverlay* overlay) { m_FaceOverlay = overlay; }
    const std::shared_ptr<Engine::Mesh>& BlobMesh() const { return m_BlobMesh; }
    void SetBlobMesh(std::shared_ptr<Engine::Mesh> mesh);
    const std::shared_ptr<Engine::Material>& BlobMaterial() const { return m_BlobMaterial; }
    void SetBlobMaterial(std::shared_ptr<Engine::Material> material);

    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    bool IsGrabbed() const { return m_Touch != nullptr; }
    Engine::Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Engine::Vector2 velocity) { m_Velocity = velocity; }
    bool Activated() const { return m_Activated; }
    bool RemovedFromBowl() const { return m_RemovedFromBowl; }
    bool IsGoingInMouth() const { return m_IsGoingInMouth; }
    bool IsAlive() const { return m_IsAlive; }

    /// The finger's world point through the main camera; zero without a finger.
    Engine::Vector2 TouchPosition() const;
    Engine::Vector2 TouchDelta() const;
    float TouchDistance() const;
    /// Height above the bowl's node.
    float DistanceFromBowl() const;
    bool IsInAir() const { return !m_Touch && m_Activated && m_RemovedFromBowl; }
    bool IsMouthOpen() const;
    bool WillEatFood() const;

    /// Takes the finger, as a touch landing on the blob does.
    void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch);
    void Deactivate();
    void MovedOutOfBowl();
    void CheckTrajectory();
    /// Runs the drip's following step while the drip hangs on.
    void UpdateBlobDrips();

    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    PuppetMaster* Driver() const;
    Engine::Rigidbody2D* Body();
    void UpdateLink();
    void Raise(const BlobDelegate& event);

    Engine::Ref<Engine::Node> m_MeshContainer;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Ref<Engine::Node> m_RotationParent;
    Engine::Ref<Engine::Node> m_MetaballMeshTransform;

    Engine::Ref<BowlController> m_BowlController;
    Engine::Ref<FaceFoodOverlay> m_FaceOverlay;
    std::shared_ptr<Engine::Mesh> m_BlobMesh;
    std::shared_ptr<Engine::Material> m_BlobMaterial;
    Engine::Ref<Engine::Rigidbody2D> m_Body;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Vector2 m_Velocity{0.0f};  // units per frame
    bool m_Activated = false;
    bool m_RemovedFromBowl = false;
    bool m_IsGoingInMouth = false;
    bool m_IsAlive = false;
};

}  // namespace Pudlet::Food
