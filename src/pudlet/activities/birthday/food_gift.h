#pragma once

#include <string>

#include "pudlet/activities/birthday/gift.h"

namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Birthday {

/// Something to eat: never wrapped. The baby wants it or not, decided the first time it is asked; a wanted one
/// given to the baby jumps into its mouth, shrinking on the way, and is gone in a burst of crumbs.
class FoodGift final : public Gift {
public:
    static void Describe(Engine::Schema<FoodGift>& schema);

    static constexpr const char* WANT = "OnWantFood";
    static constexpr const char* DONT_WANT = "OnDontWantFood";
    static constexpr float GiveSpeed = 0.4f;  // food may be let go faster than a gift and still be given
    static constexpr int ShrinkFrames = 15;   // the last frames of the jump, over which the food shrinks
    static constexpr float ShrunkScale = 0.25f;

    bool IsWanted() { return FaceReaction() == WANT; }

    Engine::Node* GrabTarget() override;
    std::string FaceReaction() override;
    std::string BodyReaction() override;
    bool StartUnwrapped() override { return true; }
    /// Half the touch area's height, measured on first use.
    float Height() override;
    bool CheckGiveBounds(BabyPuppet::Puppet& puppet) override;
    void GiveGiftToPuppet(BabyPuppet::Puppet& puppet) override;

    KavoMesh::MeshAnimator* GetMeshAnimator();
    Engine::Routine JumpInMouthAsync();

    /// The food's scale with so many frames of its jump left.
    static float JumpScale(int framesLeft);

private:
    std::string m_FaceReaction;
    float m_Height = 0;
    Engine::Ref<KavoMesh::MeshAnimator> m_MeshAnimator;
};

}  // namespace Pudlet::Birthday
