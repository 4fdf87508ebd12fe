/*
 * Keeps a list of splats paired with face sockets and runs it through creation, following and
 * wiping. Creation adds a pair without placing the splat; the late update then moves each splat to
 * its socket every frame. A towel starts one wiping routine per splat in reach, and a splat may
 * need several wipes before it shrinks enough to be removed. The routine that empties the list
 * tells the scene, plays the sparkle and its sound.
 */
#include "pudlet/activities/food/food_splats_controller.h"

#include <limits>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/face_food_overlay.h"
#include "pudlet/activities/food/food_blob.h"
#include "pudlet/activities/food/food_crumbs.h"
#include "pudlet/activities/food/food_scene_controller.h"
#include "pudlet/activities/food/food_sound_controller.h"
#include "pudlet/activities/food/food_splat.h"
#include "pudlet/activities/food/towel.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::Food {

ENGINE_REGISTER(FoodSplatsController, "Pudlet.Food.FoodSplatsController");

namespace {

constexpr float MAIN_SCALE_MIN = 0.5f;
constexpr float MAIN_SCALE_MAX = 0.75f;
constexpr float SECONDARY_SCALE_MIN = 0.5f;
constexpr float SECONDARY_SCALE_MAX = 1;
// Four wipes in ten knock a crumb off: a draw of 0..9 at most this.
constexpr int SPRAY_MAX_DRAW = 3;

std::shared_ptr<Engine::Mesh> RandomMesh(const std::vector<std::shared_ptr<Engine::Mesh>>& meshes) {
    // An empty list has no index to draw. With three meshes the draw is 0 to 2, as the upper bound
    // is left out.
    if (meshes.empty())
        return nullptr;
    return meshes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(meshes.size())))];
}

}  // namespace

// The splat list and the sparkle system are not described here, as both are filled in at run time.
void FoodSplatsController::Describe(Engine::Schema<FoodSplatsController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SceneController", &FoodSplatsController::m_SceneController);
    schema.Field("FaceFoodOverlay", &FoodSplatsController::m_FaceFoodOverlay);
    schema.Field("PuppetHolder", &FoodSplatsController::m_PuppetHolder);
    schema.Field("MainSplatMeshes", &FoodSplatsController::m_MainSplatMeshes);
    schema.Field("SecondarySplatMeshes", &FoodSplatsController::m_SecondarySplatMeshes);
}

void FoodSplatsController::OnWake() {
    s_Instance = this;
}

Engine::ParticleSystem* FoodSplatsController::SparkleController() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!m_SparkleController)
        if (Engine::Node* holder = m_PuppetHolder.Get())
            m_SparkleController = holder->GetComponentInChildren<Engine::ParticleSystem>(true);
    return m_SparkleController.Get();
}

void FoodSplatsController::CreateFoodSplats(BabyPuppet::FacePartSocket& socket, FoodBlob& blob, bool mainSplat) {
    // At 89 splats one more is made; at 90 the request is dropped silently and the older splats
    // stay.
    if (m_FoodSplats.size() >= MAX_SPLATS)
        return;
    Engine::Node& node = Engine::Node::Create("FoodSplat", &GetNode());
    FoodSplat& splat = node.AddComponent<FoodSplat>();
    splat.SetIsBeingCleaned(false);
    BowlController* bowl = blob.GetBowlController();
    // A blob without a bowl still makes a splat, only with null materials, which is why the wiping
    // code tests the material before reading its colour.
    splat.SetSplatMaterial(bowl ? bowl->FaceSplatMaterial() : nullptr);
    splat.SetSprayMaterial(bowl ? bowl->BlobMaterial() : nullptr);
    splat.Renderer().SetMesh(RandomMesh(mainSplat ? m_MainSplatMeshes : m_SecondarySplatMeshes));
    float factor = mainSplat ? Engine::Random::Range(MAIN_SCALE_MIN, MAIN_SCALE_MAX)
                             : Engine::Random::Range(SECONDARY_SCALE_MIN, SECONDARY_SCALE_MAX);
    node.SetLocalScale(node.LocalScale() * factor);
    m_FoodSplats.emplace_back(&splat, &socket);
}

// The splats turn against the overlay, so that their pictures stay upright on the screen while the face tilts.
void FoodSplatsController::OnLateUpdate() {
    FaceFoodOverlay* overlay = m_FaceFoodOverlay.Get();
    float angle = overlay ? Engine::Math::ToEuler(overlay->GetNode().Rotation()).z : 0.0f;
    for (const SplatEntry& entry : m_FoodSplats) {
        FoodSplat* splat = entry.first.Get();
        BabyPuppet::FacePartSocket* socket = entry.second.Get();
        // A pair that has lost its splat or socket is passed over but stays in the list.
        if (!splat || !socket)
            continue;
        Engine::Vector3 at = socket->GetNode().Position();
        // Only x and y follow the socket; the depth is fixed, so a socket's own z never moves a
        // splat.
        splat->GetNode().SetPosition({at.x, at.y, SPLAT_Z});
        splat->GetNode().SetRotation(Engine::Math::Euler(0, 0, -angle));
    }
}

void FoodSplatsController::CleanFoodSplats(Towel& towel) {
    Engine::Vector2 towelPoint(towel.GetNode().Position());
    // Wiping may remove splats from the list, so it walks a copy.
    std::vector<SplatEntry> snapshot = m_FoodSplats;
    for (const SplatEntry& entry : snapshot) {
        FoodSplat* splat = entry.first.Get();
        if (!splat || splat->IsBeingCleaned() || splat->IsMarkedForDestroy())
            continue;
        // Depth is ignored, and a splat exactly 0.5 units away still counts as reached.
        if (glm::distance(Engine::Vector2(splat->GetNode().Position()), towelPoint) > TOWEL_REACH)
            continue;
        // The colour is read before the wipe starts, because a wipe can end by destroying the
        // splat.
        Engine::Color colour = splat->SplatMaterial() ? splat->SplatMaterial()->GetColor() : Engine::Color(1.0f);
        StartRoutine(CleanupSplat(splat));
        towel.AddFoodStain(colour);
    }
}

void FoodSplatsController::RemoveSplat(const FoodSplat& splat) {
    std::erase_if(m_FoodSplats, [&splat](const SplatEntry& entry) { return entry.first.Get() == &splat; });
}

// One wipe takes up to 0.3 off the scale. A splat at 0.75 ends its first wipe near 0.45 and stays;
// the second takes it to 0.2 or below partway through, which ends the loop early and removes it.
Engine::Routine FoodSplatsController::CleanupSplat(Engine::Ref<FoodSplat> splat) {
    if (!splat)
        co_return;
    // While this is set, CleanFoodSplats skips the splat, so two routines never shrink it at once.
    splat->SetIsBeingCleaned(true);
    float from = splat->GetNode().LocalScale().x;
    // The crumb copies the splat's scale, so it is made before the shrinking starts.
    if (Engine::Random::Range(0, 10) <= SPRAY_MAX_DRAW)
        CreateFoodSpray(*splat);
    // The splat can be destroyed during the wait for the next frame, so the reference is tested on
    // each pass before the scale is read, and again after the loop.
    for (float timer = std::numeric_limits<float>::min();
         timer <= CLEAN_TIME && splat && splat->GetNode().LocalScale().x > GONE_SCALE;
         timer += Engine::Time::DeltaTime()) {
        float scale = from - CLEAN_AMOUNT * KavoEasing::Quadratic::EaseOut(0, 1, timer / CLEAN_TIME);
        splat->GetNode().SetLocalScale(Engine::Vector3(scale));
        co_await Engine::NextFrame();
    }
    if (!splat)
        co_return;
    // Clearing the flag lets a later pass of the towel carry on from the scale reached here.
    splat->SetIsBeingCleaned(false);
    // A splat that has reached the size at which wiping stops is gone, so none is left that no wipe can move.
    if (splat->GetNode().LocalScale().x > GONE_SCALE)
        co_return;
    // The splat leaves the list before its node is destroyed, so the test for an empty list below
    // no longer counts it.
    RemoveSplat(*splat);
    Engine::Node::Destroy(splat->GetNode());
    // Only the wipe that removes the last splat goes on to the clean-face effects.
    if (!m_FoodSplats.empty())
        co_return;
    if (FoodSceneController* scene = m_SceneController.Get())
        scene->CleanedFace();
    if (Engine::ParticleSystem* sparkle = SparkleController())
        sparkle->Play();
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->FaceSparklyClean();
}

void FoodSplatsController::CreateFoodSpray(FoodSplat& splat) {
    Engine::Vector3 position = splat.GetNode().Position();
    position.z -= SPRAY_LIFT;
    // Crumbs use the first secondary mesh, not a random one, and get a null mesh when there are
    // none.
    std::shared_ptr<Engine::Mesh> mesh = m_SecondarySplatMeshes.empty() ? nullptr : m_SecondarySplatMeshes.front();
    Engine::Node& crumb =
        FoodCrumbs::Spawn(GetNode(), position, splat.GetNode().LocalScale(), std::move(mesh), splat.SprayMaterial());
    StartRoutine(ScaleOverTimeAsync(&crumb));
}

// This hands back the shrinking routine without starting it; the caller passes it to StartRoutine.
Engine::Routine FoodSplatsController::ScaleOverTimeAsync(Engine::Ref<Engine::Node> node) {
    return FoodCrumbs::ShrinkAsync(std::move(node));
}

}  // namespace Pudlet::Food
