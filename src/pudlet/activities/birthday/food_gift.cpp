/*
 * Makes a gift that the baby wants or refuses, and that is eaten instead of unwrapped.
 * CheckGiveBounds decides on release whether the food goes to the baby; GiveGiftToPuppet then
 * starts the jump, which shrinks the food on its way, hides it and raises OnFeed at the end, so
 * that the scene can let the baby eat and bring the next gift.
 */
#include "pudlet/activities/birthday/food_gift.h"

#include "animation/mesh/mesh_animator.h"
#include "foundation/touch/touch_area.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/particle_system.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_part.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(FoodGift, "Pudlet.Birthday.FoodGift");

constexpr const char* JUMP_ROUTINE = "JumpInMouthAsync";

namespace {

// The mouth's place; the baby's own without a mouth.
Engine::Vector2 MouthPosition(BabyPuppet::Puppet& puppet) {
    BabyPuppet::Face* face = puppet.GetFace();
    BabyPuppet::FacePart* mouth = face ? face->GetPart(BabyPuppet::FacePartKey::Mouth) : nullptr;
    return Engine::Vector2(mouth ? mouth->GetNode().Position() : puppet.GetNode().Position());
}

}  // namespace

void FoodGift::Describe(Engine::Schema<FoodGift>& schema) {
    schema.Base<Gift>();
}

KavoMesh::MeshAnimator* FoodGift::GetMeshAnimator() {
    return Engine::CachedInChildren(m_MeshAnimator, GetNode(), true);
}

std::string FoodGift::FaceReaction() {
    // Rolled on the first call and kept, so the baby does not change its mind. The values 0 to 7
    // of 0 to 9 mean it wants the food.
    if (m_FaceReaction.empty())
        m_FaceReaction = Engine::Random::Range(0, 10) < 8 ? WANT : DONT_WANT;
    return m_FaceReaction;
}

std::string FoodGift::BodyReaction() {
    return IsWanted() ? "Reach" : "Avoid";
}

Engine::Node* FoodGift::GrabTarget() {
    return IsWanted() ? nullptr : &GetNode();
}

float FoodGift::Height() {
    // Half the touch area's height, measured once. 0 means not measured yet, so without a touch
    // area the next call tries again.
    if (m_Height == 0)
        if (KavoTouch::TouchArea* area = GetTouchArea())
            m_Height = area->GetBounds().Size().y / 2;
    return m_Height;
}

bool FoodGift::CheckGiveBounds(BabyPuppet::Puppet& puppet) {
    if (!IsWanted())
        return false;
    // Tested before the distance, so food thrown too fast is refused even right at the mouth.
    if (glm::length(Velocity) >= GiveSpeed)
        return false;
    Engine::Vector2 mouth = MouthPosition(puppet);
    Engine::Vector2 position = Position();
    if (glm::distance(position, mouth) <= GiveReach)
        return true;
    // Food out of reach still counts when its vertical speed is above GiveDrop and its sideways
    // motion leads to the mouth.
    if (Velocity.y <= GiveDrop)
        return false;
    return HeadsToward(Velocity.x, position.x, mouth.x);
}

void FoodGift::GiveGiftToPuppet(BabyPuppet::Puppet&) {
    StartRoutine(JumpInMouthAsync(), JUMP_ROUTINE);
}

float FoodGift::JumpScale(int framesLeft) {
    if (framesLeft > ShrinkFrames)
        return 1;
    // At exactly ShrinkFrames this gives 1 as well, so the shrinking starts without a jump. The
    // cast keeps the division from being cut to a whole number.
    return Engine::Math::Lerp(ShrunkScale, 1, static_cast<float>(framesLeft) / ShrinkFrames);
}

Engine::Routine FoodGift::JumpInMouthAsync() {
    // The scene puts the baby's mouth near the middle of the world, so the food aims there.
    ShouldSquish = false;
    int frames = SetTrajectory({0, 0});
    // With 5 frames the scale is set for 5, 4, 3 and 2. A count of 1 or less skips the flight and
    // feeds at once.
    while (frames > 1) {
        GetNode().SetLocalScale(Engine::Vector3(JumpScale(frames)));
        --frames;
        co_await Engine::NextFrame();
    }
    if (Engine::ParticleSystem* particles = ParticleEffect())
        particles->Play();
    SetEnabled(false);
    // Hides only the mesh's node and leaves the gift's own node on.
    if (KavoMesh::MeshAnimator* animator = GetMeshAnimator())
        animator->GetNode().SetActive(false);
    if (KavoTouch::TouchArea* area = GetTouchArea())
        area->SetEnabled(false);
    OnFeed.Raise(*this);
}

}  // namespace Pudlet::Birthday
