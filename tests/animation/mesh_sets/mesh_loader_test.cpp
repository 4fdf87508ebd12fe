/*
 * Checks the load queue by stepping world frames until an operation ends, and checks the audio and
 * animation assets by plain calls with no world. A loader test makes its MeshSetWorld first, asks
 * the loader for a guid and holds the returned operation, which goes from Unknown through Running
 * to Done, or to Cancelled. Holding that pointer matters: when the last ones are dropped, a flag
 * goes up and a later frame prunes the cache.
 */
#include "animation/mesh_sets/mesh_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_asset.h"
#include "animation/mesh_sets/mesh_audio_asset.h"
#include "animation/mesh_sets/mesh_load_operation.h"
#include "animation/mesh_sets/mesh_set_fixture.h"
#include "platform/assets/asset_readers.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/mesh.h"

using namespace KavoEngine;
using namespace MeshSetTesting;

namespace {

/// Runs frames until the operation has ended, at most a few seconds' worth.
bool FramesUntilEnded(const MeshLoadOperation& operation) {
    // The limit turns a load that never ends into a false result rather than a hang.
    for (int i = 0; i < 600; ++i) {
        // Looked at before the frame is run, so an operation that has already ended costs no
        // frame.
        if (operation.State() == MeshLoadOperationState::Done || operation.State() == MeshLoadOperationState::Cancelled)
            return true;
        Frame();
    }
    return false;
}

}  // namespace

TEST(MeshLoader, OneGuidSharesOneOperationAtItsHighestPriorityAndLatestTime) {
    MeshSetWorld world;
    MeshLoader& loader = *MeshLoader::Instance();
    EXPECT_EQ(loader.GetNode().Name(), "MeshLoader");
    auto first = loader.Load(WALK_GUID, 1);
    first->SetTimestamp(-1);  // older than any request now
    auto second = loader.Load(WALK_GUID, 5);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Priority(), 5);
    // Had the second request left the time alone, it would still be -1 here.
    EXPECT_GE(first->Timestamp(), 0);
    // A weaker request must not pull the shared operation down: it stays at 5, not 2.
    loader.Load(WALK_GUID, 2);
    EXPECT_EQ(first->Priority(), 5);
    EXPECT_EQ(loader.Find(WALK_GUID), first);
    EXPECT_EQ(loader.ActiveOperations().size(), 1u);
    EXPECT_EQ(loader.Find(HOP_GUID), nullptr);
}

TEST(MeshLoader, LoadsOneAtATimeByPriorityThenTheNewestRequest) {
    MeshSetWorld world;
    MeshLoader& loader = *MeshLoader::Instance();
    auto low = loader.Load(WALK_GUID, 0);
    auto older = loader.Load(HOP_GUID, 2);
    auto newer = loader.Load(SPIN_GUID, 2);
    // The times are set before any frame runs, so nothing has started yet. The walk has the latest
    // time, 3, but priority 0 still puts it last; between the two at priority 2, time 2 beats time
    // 1, so the spin goes before the hop.
    low->SetTimestamp(3);
    older->SetTimestamp(1);
    newer->SetTimestamp(2);
    std::vector<std::string> order;  // by the moment each started
    std::vector<std::shared_ptr<MeshLoadOperation>> all = {low, older, newer};
    for (int frame = 0; frame < 600 && order.size() < 3; ++frame) {
        int running = 0;
        for (const auto& operation : all) {
            running += operation->State() == MeshLoadOperationState::Running;
            // Any state but Unknown counts as started, so a load that ran to its end between two
            // looks is still noted, and the search keeps a guid from being noted twice.
            if (operation->State() != MeshLoadOperationState::Unknown &&
                std::find(order.begin(), order.end(), operation->AssetGuid()) == order.end())
                order.push_back(operation->AssetGuid());
        }
        EXPECT_LE(running, 1);
        Frame();
    }
    EXPECT_EQ(order, (std::vector<std::string>{SPIN_GUID, HOP_GUID, WALK_GUID}));
    for (const auto& operation : all) {
        // The loop above stops once the third load has started, which may be before it has ended.
        ASSERT_TRUE(FramesUntilEnded(*operation));
        ASSERT_TRUE(operation->Asset());
        ASSERT_EQ(operation->Asset()->Meshes().size(), 2u);
        EXPECT_TRUE(MeshAsset::ToMesh(operation->Asset()->Meshes()[0].get()));
    }
    EXPECT_FLOAT_EQ(low->Asset()->Interval(), 0.1f);
}

// Priority only picks what starts next; it does not interrupt a load that is already running.
TEST(MeshLoader, AHigherPriorityArrivingMidLoadWaitsForThatLoad) {
    MeshSetWorld world;
    MeshLoader& loader = *MeshLoader::Instance();
    auto first = loader.Load(WALK_GUID, 0);
    while (first->State() != MeshLoadOperationState::Running)
        Frame();
    auto urgent = loader.Load(HOP_GUID, 9);
    ASSERT_TRUE(FramesUntilEnded(*first));
    EXPECT_NE(urgent->State(), MeshLoadOperationState::Done);
    EXPECT_TRUE(FramesUntilEnded(*urgent));
    EXPECT_TRUE(urgent->Asset());
}

TEST(MeshLoader, CancellingDropsWhatArrivesAndALaterLoadStartsAgain) {
    MeshSetWorld world;
    MeshLoader& loader = *MeshLoader::Instance();
    auto operation = loader.Load(WALK_GUID);
    while (operation->State() != MeshLoadOperationState::Running)
        Frame();
    // Waiting begins before the cancel, to show that cancelling also releases a waiting routine
    // within a frame.
    Engine::RoutineHandle wait = operation->Wait();
    loader.CancelAllLoadOperations();
    EXPECT_EQ(operation->State(), MeshLoadOperationState::Cancelled);
    Frame();
    EXPECT_FALSE(wait.IsRunning());
    // Frames enough for the interrupted load to deliver; its result must not turn up in the
    // cancelled operation.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(operation->Asset(), nullptr);
    EXPECT_EQ(operation->State(), MeshLoadOperationState::Cancelled);
    EXPECT_TRUE(loader.ActiveOperations().empty());

    EXPECT_EQ(loader.Load(WALK_GUID), operation);
    // The same object is put back to its starting state and queued again, so holders of the old
    // pointer see the new load.
    EXPECT_EQ(operation->State(), MeshLoadOperationState::Unknown);
    ASSERT_TRUE(FramesUntilEnded(*operation));
    EXPECT_TRUE(operation->Asset());
    // Holding its asset, it is done at once and not queued.
    EXPECT_EQ(loader.Load(WALK_GUID), operation);
    EXPECT_EQ(operation->State(), MeshLoadOperationState::Done);
    EXPECT_TRUE(loader.ActiveOperations().empty());
}

// Failure shows as Done with a null asset, so callers must check the asset and not the state
// alone.
TEST(MeshLoader, AFailedLoadStaysDoneWithoutAnAssetWhileItLives) {
    MeshSetWorld world;
    MeshLoader& loader = *MeshLoader::Instance();
    for (const char* guid : {LOST_GUID, "not a guid of anything"}) {
        auto operation = loader.Load(guid);
        ASSERT_TRUE(FramesUntilEnded(*operation)) << guid;
        EXPECT_EQ(operation->State(), MeshLoadOperationState::Done);
        EXPECT_EQ(operation->Asset(), nullptr);
        Frame();
        // Asking again gives back the finished operation and queues nothing, so a failure is not
        // retried while someone holds it.
        EXPECT_EQ(loader.Load(guid), operation);
        EXPECT_TRUE(loader.ActiveOperations().empty()) << guid;
    }
}

TEST(MeshLoader, LettingGoOfEveryOperationPrunesTheCacheInOneUnloadPass) {
    MeshSetWorld world;
    MeshLoader& loader = *MeshLoader::Instance();
    int unloads = 0;
    // Counts the passes and gives back no condition to wait for.
    loader.SetOnUnloadUnusedAssets([&unloads]() -> std::shared_ptr<Engine::WaitCondition> {
        ++unloads;
        return nullptr;
    });
    {
        // These are the test's only pointers to the operations; the end of this block lets both
        // go.
        auto walk = loader.Load(WALK_GUID);
        auto hop = loader.Load(HOP_GUID);
        ASSERT_TRUE(FramesUntilEnded(*walk));
        ASSERT_TRUE(FramesUntilEnded(*hop));
        for (int i = 0; i < 3; ++i)
            Frame();
        // Cleared after a few settling frames, so what is seen below comes from the two releases
        // alone.
        MeshLoader::UnloadUnusedAssetsFlag = false;
        unloads = 0;
    }
    // The release itself raises the flag, before any frame; the entries stay cached until the pass
    // runs.
    EXPECT_TRUE(MeshLoader::UnloadUnusedAssetsFlag);
    EXPECT_EQ(loader.CachedOperations().size(), 2u);
    for (int i = 0; i < 3; ++i)
        Frame();
    // Two operations were let go, yet they share one pass.
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(MeshLoader::UnloadUnusedAssetsFlag);
    EXPECT_TRUE(loader.CachedOperations().empty());
}

TEST(MeshAudioAsset, BindsClipsToFramesOnceEachInTheOrderAdded) {
    // Both clips hold the same samples, so the list must tell them apart as objects and not by
    // content.
    auto a = Engine::AudioClip::FromSamples({0.0f}, 1, 8000);
    auto b = Engine::AudioClip::FromSamples({0.0f}, 1, 8000);
    MeshAudioAsset audio;
    EXPECT_FALSE(audio.GetAudioClips(3).has_value());
    EXPECT_TRUE(audio.AddAudioClip(3, b));
    EXPECT_TRUE(audio.AddAudioClip(3, a));
    EXPECT_FALSE(audio.AddAudioClip(3, a));
    EXPECT_TRUE(audio.AddAudioClip(1, a));
    EXPECT_EQ(*audio.GetAudioClips(3), (AudioClipList{b, a}));
    // Frames come back in ascending order although 3 was bound before 1.
    EXPECT_EQ(audio.GetFrames(), (std::vector<int>{1, 3}));
    EXPECT_EQ(audio.BindingList().size(), 2u);
    EXPECT_FALSE(audio.RemoveAudioClip(2, a));
    EXPECT_TRUE(audio.RemoveAudioClip(1, a));
    EXPECT_FALSE(audio.RemoveAudioClip(1, a));
    // Taking the only clip from frame 1 removes the frame from the list as well.
    EXPECT_EQ(audio.GetFrames(), (std::vector<int>{3}));
    audio.Clear();
    EXPECT_TRUE(audio.GetFrames().empty());
}

TEST(MeshAnimationAsset, BoundsAndCropGrowFromTheOriginOverTheFrames) {
    auto animation = Animation(3, 0.3f);
    for (const auto& frame : animation->Meshes()) {
        // A width of 4 anchored at 0.25 reaches from -1 to 3, and a height of 2 anchored at 0 from
        // 0 to 2, which is the crop expected below.
        frame->SetAnchorPoint({0.25f, 0.0f});
        frame->SetContentSize({4, 2});
    }
    // Frames lie at x = 2 and beyond: the box still reaches back to 0.
    animation->SetMeshes({animation->Meshes()[2], nullptr});
    animation->RecalculateBounds();
    animation->RecalculateCrop();
    EXPECT_EQ(animation->Bounds().Min(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(animation->Bounds().Max(), Engine::Vector3(3, 1, 0));
    EXPECT_EQ(animation->Crop().Min(), Engine::Vector3(-1, 0, 0));
    EXPECT_EQ(animation->Crop().Max(), Engine::Vector3(3, 2, 0));
    // The null entry adds nothing to the boxes but still counts as a frame: 0.3 s over 2 entries
    // is 0.15.
    EXPECT_FLOAT_EQ(animation->Interval(), 0.15f);
    EXPECT_EQ(MeshAsset::ToMesh(nullptr), nullptr);
    // With no frames the interval is 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(MeshAnimationAsset().Interval(), 0.0f);
}

// Stored boxes are [centre x, y, z, extent x, y, z].
TEST(MeshAnimationAsset, ReadsItsStoredBoxes) {
    std::string text = R"({"m_Bounds": [1, 2, 0, 3, 4, 0], "m_Crop": [0, 0, 0, 5, 6, 0], "m_Duration": 2})";
    std::string error;
    auto asset = std::dynamic_pointer_cast<MeshAnimationAsset>(
        Engine::AssetReaders::Read("KavoEngine.MeshAnimationAsset", Engine::Bytes(text.begin(), text.end()), error));
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->Bounds().Center, Engine::Vector3(1, 2, 0));
    EXPECT_EQ(asset->Bounds().Extents, Engine::Vector3(3, 4, 0));
    // Extents are half sizes, so the maximum is centre plus extent: 0 + 5 and 0 + 6.
    EXPECT_EQ(asset->Crop().Max(), Engine::Vector3(5, 6, 0));
}
