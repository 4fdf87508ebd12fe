/*
 * Mounts bundles from a temporary folder and checks what Resources hands out for a path. Most
 * tests start with a Mounted, since loading draws on the bundles mounted before it, and then
 * compare pointers to show that one asset is one shared instance. Work that ends later, such as
 * async loads, unloading and scene loads, moves on only when the test calls Frame, so the checks
 * before and after that call tell when it took effect.
 */
#include "platform/assets/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "asset_test_fixtures.h"
#include "platform/core/time.h"
#include "platform/routines/routine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

using namespace Engine;
using namespace AssetTests;

namespace {

// The constructor can only use EXPECT, because the ASSERT macros return from the function and
// cannot be used in a constructor. A failed mount is therefore reported but the test runs on,
// until its own checks on the loaded assets fail.
struct Mounted {
    TempFolder Folder;
    Mounted() {
        std::string error;
        EXPECT_TRUE(ResourcesBundle().Write(Folder / "resources.bundle", &error)) << error;
        EXPECT_TRUE(Resources::Mount(Folder.Path().string(), &error)) << error;
    }
};

}  // namespace

TEST(Resources, LoadGivesOneInstanceOfTheAskedType) {
    Mounted mounted;
    auto settings = Resources::Load<Settings>("Data/Settings");
    ASSERT_TRUE(settings);
    // This compares the pointers, so a second load must give the same object and not an equal
    // copy; LoadedCalls staying at 1 below shows the same from the asset's side.
    EXPECT_EQ(settings, Resources::Load<Settings>("Data/Settings"));
    EXPECT_EQ(settings->Guid(), "5e771");
    EXPECT_FLOAT_EQ(settings->Volume, 0.8f);
    EXPECT_EQ(settings->Title, "Hi");
    EXPECT_EQ(settings->LoadedCalls, 1);
    // The reference by GUID is the very asset that the built-in resources hand out by name.
    ASSERT_TRUE(settings->Notes);
    EXPECT_EQ(settings->Notes, Resources::Load<TextAsset>("Texts/Notes"));
    EXPECT_EQ(settings->Notes->Text(), "some notes");

    EXPECT_FALSE(Resources::Load<TextAsset>("Data/Settings"));  // another type
    EXPECT_FALSE(Resources::Load<Settings>("Data/Missing"));
    // "Data" is only the folder part of a valid path, so it names no asset.
    EXPECT_FALSE(Resources::Load<Settings>("Data"));
    // The path may carry its extension and the type may be a base class; both lead to the instance
    // already loaded.
    EXPECT_EQ(Resources::Load<Asset>("Data/Settings.asset"), settings);
}

TEST(Resources, TemplatesNeverWakeAndGiveTheirComponents) {
    Mounted mounted;
    // Asking for a component type on a prefab path gives the component on the template's root, not
    // a new copy, as the address comparison below shows.
    auto marker = Resources::Load<Marker>("Prefabs/Spinner");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Value, 7);
    auto prefab = Resources::Load<Template>("Prefabs/Spinner");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(&prefab->Root(), &marker->GetNode());
    EXPECT_FALSE(prefab->Root().ActiveInHierarchy());
    EXPECT_FALSE(Resources::Load<Settings>("Prefabs/Spinner"));

    Frame();
    // The frame just run would have woken an active component. The count stays 0 for the template
    // and becomes 1 inside Instantiate, before any further frame.
    EXPECT_EQ(Marker::Wakes(), 0);
    Node& copy = prefab->Instantiate();
    EXPECT_EQ(Marker::Wakes(), 1);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_NE(copy.Find("Blade"), nullptr);
    EXPECT_EQ(copy.GetComponent<Marker>()->Value, 7);

    // A component handed out keeps its template alive on its own.
    std::weak_ptr<Template> weakPrefab = prefab;
    // With this handle gone, marker is the test's only strong reference into the prefab. The weak
    // pointer then tells whether the template outlives the unload and the frame that carries it
    // out.
    prefab.reset();
    Resources::UnloadUnusedAssets();
    Frame();
    EXPECT_FALSE(weakPrefab.expired());
    EXPECT_EQ(marker->Value, 7);
}

TEST(Resources, LoadAsyncFinishesInALaterFrame) {
    Mounted mounted;
    // Both requests start before a single Frame, so one frame must finish the good load and the
    // failing one alike.
    auto request = Resources::LoadAsync("Texts/Notes", typeid(TextAsset));
    auto missing = Resources::LoadAsync("Texts/Missing", typeid(TextAsset));
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(request->KeepWaiting());
    Frame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->As<TextAsset>(), Resources::Load<TextAsset>("Texts/Notes"));
    // A path that does not exist still ends the request, with no asset and an error text, so a
    // waiter is not left hanging.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->GetAsset());
    EXPECT_FALSE(missing->Error().empty());
}

TEST(Resources, UnloadingUnusedAssetsSparesWhatIsHeld) {
    Mounted mounted;
    auto settings = Resources::Load<Settings>("Data/Settings");
    // Weak pointers keep the test itself from holding the texts. Notes is then kept alive only
    // through settings, while Other has no holder but the resources.
    std::weak_ptr<TextAsset> notes = Resources::Load<TextAsset>("Texts/Notes");
    std::weak_ptr<TextAsset> other = Resources::Load<TextAsset>("Texts/Other");
    ASSERT_FALSE(other.expired());  // the resources hold what they loaded

    auto unload = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload->IsDone());
    EXPECT_FALSE(other.expired());  // nothing is freed inside the frame
    Frame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(other.expired());
    EXPECT_FALSE(notes.expired());  // held through the settings
    EXPECT_EQ(Resources::Load<Settings>("Data/Settings"), settings);
    EXPECT_TRUE(Resources::Load<TextAsset>("Texts/Other"));  // loads again
}

TEST(Resources, BuiltInScenesLoadAndResolveTheirAssets) {
    Mounted mounted;
    auto load = World::Get().LoadSceneAsync("Home");
    // The limit of five frames turns a load that never ends into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 5 && !load->IsDone(); ++i)
        Frame();
    ASSERT_TRUE(load->IsDone());
    ASSERT_TRUE(load->Error().empty()) << load->Error();
    EXPECT_EQ(load->GetScene()->Path(), "Scenes/Home.scene");
    Marker* marker = nullptr;
    // The value 3 tells the scene's own marker from one made from the Spinner prefab, whose value
    // is 7.
    World::Get().ForEachComponent([&](Component& component) {
        if (auto* found = dynamic_cast<Marker*>(&component); found && found->Value == 3)
            marker = found;
    });
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Prefab, Resources::Load<Template>("Prefabs/Spinner"));
}

TEST(Resources, DamagedBundlesAreErrorsAndTheRestStillMounts) {
    TempFolder folder;
    ASSERT_TRUE(ResourcesBundle().Write(folder / "a.bundle"));
    auto bytes = *ContentBundle().ToBytes();
    // Half the bytes leave a file that begins like a real bundle but ends too early.
    bytes.resize(bytes.size() / 2);
    {
        // The inner scope closes the stream, so the bytes are on disk before Mount reads the
        // folder.
        std::ofstream out(folder / "b.bundle", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string error;
    EXPECT_FALSE(Resources::Mount(folder.Path().string(), &error));
    EXPECT_NE(error.find("b.bundle"), std::string::npos) << error;
    // Mount returned false, yet the assets of a.bundle load: a false result does not mean that
    // nothing was mounted.
    EXPECT_TRUE(Resources::Load<Settings>("Data/Settings"));
    EXPECT_FALSE(Resources::Mount((folder / "missing"), &error));
}

namespace {

// The routine runs up to co_await, is suspended until the request is done, and then notes the
// asset and the frame it woke in. ResumedInFrame stays -1 until then.
struct Loader : Component {
    std::shared_ptr<TextAsset> Loaded;
    int ResumedInFrame = -1;
    Routine LoadNotes() {
        auto request = Resources::LoadAsync("Texts/Notes", typeid(TextAsset));
        co_await request;
        Loaded = request->As<TextAsset>();
        ResumedInFrame = Time::FrameCount();
    }
};

}  // namespace

TEST(Resources, ARoutineWaitingOnALoadResumesInTheFrameItEnds) {
    Mounted mounted;
    Frame();
    Node& node = Node::Create("Loader");
    auto& loader = node.AddComponent<Loader>();
    const int started = Time::FrameCount();
    loader.StartRoutine(loader.LoadNotes());
    EXPECT_FALSE(loader.Loaded);
    Frame();
    // The load ends in the first frame after the start, and the routine must resume within that
    // same frame; waking one frame later would give started + 2.
    EXPECT_EQ(loader.ResumedInFrame, started + 1);
    EXPECT_EQ(loader.Loaded, Resources::Load<TextAsset>("Texts/Notes"));
}
