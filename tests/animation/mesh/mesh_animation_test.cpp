/*
 * Exercises the animation data types on their own, with no node, animator or world frame involved.
 * A local helper builds animations from empty meshes, and the tests check how lookups treat
 * indices out of range, what clears a version, how a collection thins out its input, and the rules
 * for marker flips and layer masks.
 */
#include <gtest/gtest.h>

#include "animation/mesh/array_util.h"
#include "animation/mesh/marker_animation.h"
#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_collection.h"
#include "platform/core/log.h"
#include "platform/render/mesh.h"

using namespace KavoMesh;

namespace {

// Each frame holds two meshes whatever `layers` says, so an animation of three layers has one
// layer with no mesh behind it.
std::shared_ptr<MeshAnimation> Animation(const char* name, int frames, int layers) {
    auto animation = std::make_shared<MeshAnimation>();
    animation->SetName(name);
    auto frameArray = std::make_shared<std::vector<MeshAnimationFrame>>(static_cast<size_t>(frames));
    for (auto& frame : *frameArray)
        for (int i = 0; i < 2; ++i)
            frame.m_Meshes.push_back(std::make_shared<Engine::Mesh>());
    animation->SetFrames(frameArray);
    animation->SetLayers(std::make_shared<std::vector<MeshAnimationLayer>>(static_cast<size_t>(layers)));
    animation->SetFramesPerSecond(12);
    return animation;
}

}  // namespace

TEST(MeshAnimation, LookupsOutOfRangeGiveNone) {
    auto animation = Animation("Wave", 5, 3);
    EXPECT_EQ(animation->GetMesh(5, 0), nullptr);
    EXPECT_EQ(animation->GetMesh(-1, 0), nullptr);
    EXPECT_EQ(animation->GetMesh(0, 2), nullptr);  // the frame holds two meshes
    EXPECT_NE(animation->GetMesh(0, 1), nullptr);
    EXPECT_EQ(MeshAnimation::GetMesh(nullptr, 0, 0), nullptr);
    EXPECT_FLOAT_EQ(animation->Duration(), 5.0f / 12.0f);
}

TEST(MeshAnimation, NewArraysClearTheVersionAndThePathLocksOnce) {
    auto animation = Animation("Wave", 24, 3);
    animation->ResetVersion();
    ASSERT_TRUE(animation->Version());
    // The prefix is name, layer count, then frame count: 3 layers and 24 frames give "Wave_3_24_".
    // What follows it is not checked.
    EXPECT_EQ(animation->Version()->rfind("Wave_3_24_", 0), 0u);
    // Identity decides, not content: setting the same array again keeps the version, while an
    // equal copy at another address clears it.
    animation->SetFrames(animation->Frames());
    EXPECT_TRUE(animation->Version());
    animation->SetFrames(std::make_shared<std::vector<MeshAnimationFrame>>(*animation->Frames()));
    EXPECT_FALSE(animation->Version());

    MeshAnimation fresh;
    fresh.SetAssetBundlePath("a/b");
    EXPECT_THROW(fresh.SetAssetBundlePath("c"), Engine::InvalidOperation);
    // Reading the unset path gives "" and also uses up the one chance to set it.
    MeshAnimation read;
    EXPECT_EQ(read.AssetBundlePath(), "");
    EXPECT_THROW(read.SetAssetBundlePath("c"), Engine::InvalidOperation);
}

TEST(MeshAnimationCollection, DropsRepeatsAndEmptiesAndTheFirstNameWins) {
    auto a = Animation("A", 1, 1);
    auto b = Animation("B", 1, 1);
    auto otherA = Animation("A", 2, 1);
    MeshAnimationCollection collection;
    // Of the five entries the null and the second `a` go. `otherA` is a different object, so it
    // stays in the list and makes three, though the dictionary keeps `a` under their shared name.
    collection.SetAnimations(std::make_shared<std::vector<std::shared_ptr<MeshAnimation>>>(
        std::vector<std::shared_ptr<MeshAnimation>>{a, nullptr, b, a, otherA}));
    ASSERT_EQ(collection.Animations()->size(), 3u);
    EXPECT_EQ(collection.Dictionary().at("A"), a);
    EXPECT_TRUE(collection.Contains(b));
    EXPECT_FALSE(collection.Contains(nullptr));
}

TEST(MarkerAnimation, FramesOutsideAreZeroAndSkewDecidesFlips) {
    MarkerAnimation marker;
    marker.SetFrames({{true, {1, 2}, 30, {1, 1}, {0, 0}}});
    EXPECT_EQ(marker.FrameAt(-1), MarkerAnimationFrame{});
    EXPECT_EQ(marker.FrameAt(1), MarkerAnimationFrame{});
    EXPECT_EQ(marker.FrameAt(0).Rotation, 30);
    struct Case {
        Engine::Vector2 Skew;
        bool Flipped;
    };
    // Equal skews are no flip, even at 135 each; 180 against 0 is one.
    for (const Case& c : {Case{{180, 0}, true}, Case{{45, 45}, false}, Case{{135, 135}, false}, Case{{0, 0}, false}}) {
        MarkerAnimationFrame frame;
        frame.Skew = c.Skew;
        EXPECT_EQ(frame.IsFlipped(), c.Flipped) << c.Skew.x << "," << c.Skew.y;
    }
    MarkerAnimationFrame flipped;
    flipped.Skew = {180, 0};
    EXPECT_EQ(flipped.GetEulerAngles(), Engine::Vector3(180, 0, 0));
}

TEST(LayerMask, EveryLayerCountsLayer31Included) {
    EXPECT_TRUE(Internal::LayerMaskExtensions::Contains(0xFFFFFFFFu, 31));
    EXPECT_TRUE(Internal::LayerMaskExtensions::Contains(0xFFFFFFFFu, 0));
    EXPECT_FALSE(Internal::LayerMaskExtensions::Contains(1u, 1));
}
