/*
 * Packs temporary copies of a small source folder and reads the output back, as raw bundle entries
 * and through the engine's own loaders. Each test makes a Workspace, edits its sources as needed
 * and calls Pack(); further calls into the same output folder exercise the cache and the reuse of
 * earlier bundles. Tests of bad sources expect a PackError and match its text against a pattern
 * for the file, line and key. The toy types registered here are what the sources' type and field
 * names are checked against.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_asset.h"
#include "animation/mesh_sets/mesh_audio_asset.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/schema.h"
#include "tools/pack/hash.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/packer.h"
#include "tools/source_folder.h"

namespace fs = std::filesystem;
using Engine::Data;

namespace Testing {

enum class ToyMood { Happy = 0, Sad = 1 };

/// A component for the fixture's scenes: a number, an enumeration, an asset and a reference.
class Toy final : public Engine::Component {
public:
    // These names are the keys that sources write under the component, so a misspelt one such as
    // Sped is refused as no such field.
    static void Describe(Engine::Schema<Toy>& schema) {
        schema.Field("Speed", &Toy::Speed);
        schema.Field("Mood", &Toy::Mood);
        schema.Field("Art", &Toy::Art);
        schema.Field("Partner", &Toy::Partner);
        schema.Field("Still", &Toy::Still);
    }
    float Speed = 0;
    ToyMood Mood = ToyMood::Happy;
    // Declared as the base type, so assets of different kinds fit: the ball's template puts an
    // animation here, and a later test a material.
    std::shared_ptr<Engine::Asset> Art;
    // Sources write this as a path of node names, such as Ball/Shadow; the loader turns it into
    // the node itself.
    Engine::Ref<Engine::Node> Partner;
    // Takes meshes only, so that a sound given here is refused while packing.
    std::shared_ptr<Engine::Mesh> Still;
};

/// A data asset for the fixture: a number, an enumeration and other assets.
class ToyCard final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<ToyCard>& schema) {
        schema.Field("Speed", &ToyCard::Speed);
        schema.Field("Mood", &ToyCard::Mood);
        schema.Field("Stills", &ToyCard::Stills);
        schema.Field("Next", &ToyCard::Next);
    }
    float Speed = 0;
    ToyMood Mood = ToyMood::Happy;
    std::vector<std::shared_ptr<Engine::Mesh>> Stills;
    // Lets one data asset refer to another of its own type.
    std::shared_ptr<ToyCard> Next;
};

}  // namespace Testing

// Sources spell the enumerators by these names, and any other, such as Grumpy, is an error.
ENGINE_ENUM(Testing::ToyMood, {{"Happy", Testing::ToyMood::Happy}, {"Sad", Testing::ToyMood::Sad}});
ENGINE_REGISTER(Testing::Toy, "Testing.Toy");
// Registered as an asset, where Testing.Toy is a component; a data asset that names Testing.Toy as
// its type is refused for that reason.
ENGINE_REGISTER(Testing::ToyCard, "Testing.ToyCard");

namespace {

const fs::path FIXTURE = Testing::SourceFolder(__FILE__) / "fixture";

// Reads in binary, so that comparisons see the bytes as they are on disk. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    // Replaces what the file held. The stream is a temporary, so it is flushed and closed at the
    // end of the statement, before any pack reads the file.
    std::ofstream(path, std::ios::binary) << text;
}

/// A fresh copy of the fixture and an output folder, so that tests can change sources.
struct Workspace {
    fs::path root;
    fs::path assets;
    fs::path out;
    // The process id keeps processes that run side by side apart. Within one process several tests
    // and loop rounds use the same name, so whatever is left in the folder is cleared first.
    explicit Workspace(const std::string& name) {
        root = fs::temp_directory_path() / ("pudlet-pack-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        assets = root / "assets";
        out = root / "out";
        // The copy creates the assets folder but not its parent, so the root has to exist. The
        // output folder is left for the packer to make.
        fs::create_directories(root);
        fs::copy(FIXTURE, assets, fs::copy_options::recursive);
    }
    // Runs also when a failed ASSERT leaves the test early, so no folder stays behind.
    ~Workspace() { fs::remove_all(root); }
    // Every call writes to the same output folder, so a second one meets the first one's cache and
    // bundles. Before the :: a function's name is not considered, so Pack still means the
    // namespace here.
    Pack::PackReport Pack() const { return Pack::PackAssets(assets.string(), out.string()); }
};

Engine::BundleReader Open(const fs::path& file) {
    Engine::BundleReader reader;
    std::string error;
    // EXPECT, not ASSERT, because ASSERT can only be used in functions that return void; the error
    // text is reported and the test goes on.
    EXPECT_TRUE(reader.Open(file.string(), &error)) << error;
    return reader;
}

// Reads one entry and parses it as JSON. A missing or malformed entry marks the test as failed and
// yields an empty value, so that the caller goes on to its own checks.
Data ReadJsonEntry(const Engine::BundleReader& reader, const std::string& path) {
    auto bytes = reader.ReadByPath(path);
    EXPECT_TRUE(bytes) << path;
    if (!bytes)
        return Data();
    auto data = Data::ParseJson(std::string(bytes->begin(), bytes->end()));
    EXPECT_TRUE(data) << path;
    return data ? *data : Data();
}

// Gives the first record whose key holds the value, or null. The pointer leads into the list that
// was passed, so callers keep that list in a variable for as long as they use the record.
const Data* FindRecord(const Data& values, const std::string& key, const std::string& value) {
    for (const Data& record : values.Elements())
        if (record.Get(key).AsString() == value)
            return &record;
    return nullptr;
}

}  // namespace

TEST(Packer, PacksTheFixtureIntoMapsAndBundles) {
    Workspace workspace("tree");
    workspace.Pack();

    // This bundle holds the built-in resources together with the maps that say where all other
    // assets are.
    Engine::BundleReader builtin = Open(workspace.out / "resources.bundle");
    Data resources = ReadJsonEntry(builtin, "ResourceMap").Get("m_Values");
    const Data* greeting = FindRecord(resources, "AssetPath", "Assets/Builtin/Resources/Greeting.txt");
    ASSERT_NE(greeting, nullptr);
    // The resource path is what follows the Resources folder, without the extension.
    EXPECT_EQ(greeting->Get("ResourcePath").AsString(), "Greeting");
    EXPECT_EQ(greeting->Get("AssetBundleName").AsString(), "");
    const Data* art = FindRecord(resources, "AssetPath", "Assets/Toys/Ball/ball.svg");
    ASSERT_NE(art, nullptr);
    // Without a GUID of its own a source gets one derived from its path, so the expected value can
    // be worked out here.
    EXPECT_EQ(art->Get("Guid").AsString(), Pack::GuidForPath("Assets/Toys/Ball/ball.svg"));
    EXPECT_EQ(art->Get("AssetBundleName").AsString(), "toys_resources");

    Data scenes = ReadJsonEntry(builtin, "SceneMap").Get("m_Values");
    // The packed path drops the .yaml of the source, Yard.scene.yaml.
    const Data* yard = FindRecord(scenes, "AssetPath", "Assets/Toys/Scenes/Yard.scene");
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(yard->Get("Guid").AsString(), "0123456789abcdef0123456789abcdef");  // pinned
    EXPECT_EQ(yard->Get("AssetBundleName").AsString(), "toys_scenes");

    Data submodules = ReadJsonEntry(builtin, "SubmoduleMap").Get("m_Elements");
    const Data* toys = FindRecord(submodules, "SubmoduleType", "Toys.ContentInfo");
    ASSERT_NE(toys, nullptr);
    EXPECT_EQ(toys->Get("SubmodulePath").AsString(), "Assets/Toys");

    // The bundle map's hash and checksum are those of the files written.
    // The built-in resources load by name: their entries' paths are resource paths.
    EXPECT_TRUE(builtin.ReadByPath("Greeting"));
    Data bundleMap = ReadJsonEntry(builtin, "AssetBundleMap.json").Get("assetBundles");
    // The two are toys_resources and toys_scenes; the built-in bundle does not list itself.
    ASSERT_EQ(bundleMap.Size(), 2u);
    for (const Data& entry : bundleMap.Elements()) {
        // The whole file is read back, so both checks cover the bytes that really reached the
        // disk.
        std::string bytes = ReadText(workspace.out / entry.Get("name").AsString());
        // The hash is the digest that a download is checked against.
        EXPECT_EQ(entry.Get("hash").AsString(),
                  Engine::BundleDigest(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        // A checksum can exceed the largest signed 32-bit number, so it is read as a number and
        // then narrowed to unsigned.
        EXPECT_EQ(static_cast<uint32_t>(entry.Get("crc").AsNumber()),
                  Pack::Crc32(Pack::Bytes(bytes.begin(), bytes.end())));
        EXPECT_EQ(entry.Get("adaptorType").AsInt(), 3);
        EXPECT_EQ(entry.Get("path").AsString(), "toys/v1");
    }

    // The still art is a mesh of coloured triangles.
    Engine::BundleReader toysResources = Open(workspace.out / "toys_resources");
    auto meshBytes = toysResources.ReadByPath("Assets/Toys/Ball/ball.svg");
    ASSERT_TRUE(meshBytes);
    auto mesh = Engine::Mesh::Decode(*meshBytes);
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->IsValid());
    // More than 90 indices are more than 30 triangles, as expected of a circle cut into chords.
    EXPECT_GT(mesh->Indices().size(), 90u);
    // The fill of the drawing has become the colour of the vertices.
    EXPECT_EQ(mesh->Colors().front(), (Engine::Color32{0xF2, 0x70, 0x5B, 0xFF}));
}

TEST(Packer, TheAppLoadsWhatItPacks) {
    Workspace workspace("load");
    workspace.Pack();
    // The loads by name below look in what is mounted, so this has to come first.
    ASSERT_TRUE(Engine::Resources::Mount(workspace.out.string()));
    auto greeting = Engine::Resources::Load<Engine::TextAsset>("Greeting");
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->Text(), "hello\n");
    // Asked for without its extension, although the entry is called AssetBundleMap.json.
    auto map = Engine::Resources::Load<Engine::TextAsset>("AssetBundleMap");
    ASSERT_TRUE(map);
    EXPECT_TRUE(Data::ParseJson(map->Text()));

    std::string error;
    // The content's bundle is opened by hand, and its assets are then asked for by their full
    // packed path.
    auto bundle = Engine::AssetBundle::LoadFromFile((workspace.out / "toys_resources").string(), &error);
    ASSERT_TRUE(bundle) << error;
    auto ball = bundle->LoadAsset<Engine::Template>("Assets/Toys/Ball/Ball.template");
    ASSERT_TRUE(ball);
    auto* toy = ball->Root().GetComponent<Testing::Toy>();
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->Mood, Testing::ToyMood::Sad);
    // Ball/Shadow in the source has become a pointer to the child of this very template, found
    // here from its root.
    EXPECT_EQ(toy->Partner.Get(), ball->Root().Find("Shadow"));
}

TEST(Packer, ScenesExpandTemplatesOverridesReferencesAndAssets) {
    Workspace workspace("scenes");
    workspace.Pack();
    Engine::BundleReader reader = Open(workspace.out / "toys_scenes");
    auto scene = reader.ReadScene("Assets/Toys/Scenes/Yard.scene");
    ASSERT_TRUE(scene);
    const Data& yard = scene->Get("nodes")[0];
    // The default is true, so the check passes only if the scene really says false; a missing key
    // would fail it.
    EXPECT_FALSE(yard.Get("components")[0].Get("enabled").AsBool(true));
    const Data& red = yard.Get("children")[0];
    EXPECT_EQ(red.Get("name").AsString(), "Red");
    EXPECT_EQ(red.Get("position")[0].AsNumber(), 2);
    const Data& toy = red.Get("components")[0].Get("fields");
    // The template's reference follows the instance to its place in the scene.
    EXPECT_EQ(toy.Get("Partner").Get("ref").AsString(), "Yard/Red/Shadow");
    // No source has this name: Bounce.anim.yaml packs as two animations, BounceRight and its
    // mirrored twin BounceLeft, and each has a GUID from its own path.
    EXPECT_EQ(toy.Get("Art").Get("guid").AsString(), Pack::GuidForPath("Assets/Toys/Ball/BounceRight.anim"));
    const Data& shadow = red.Get("children")[0];
    // Here too the default is the opposite of what is expected, so a dropped override shows up.
    EXPECT_FALSE(shadow.Get("active").AsBool(true));
    // The template gives the shadow's toy a speed of 1; the 3 comes from the scene's override.
    EXPECT_EQ(shadow.Get("components")[0].Get("fields").Get("Speed").AsNumber(), 3);
}

TEST(Packer, AnimationsBakeSharedFramesMirrorsMarkersAndCues) {
    Workspace workspace("anim");
    workspace.Pack();
    Engine::BundleReader reader = Open(workspace.out / "toys_resources");
    // One source gives both of these, so every comparison of right and left below is between two
    // outputs of a single bake.
    Data right = ReadJsonEntry(reader, "Assets/Toys/Ball/BounceRight.anim");
    Data left = ReadJsonEntry(reader, "Assets/Toys/Ball/BounceLeft.anim");
    ASSERT_EQ(right.Get("m_Frames").Size(), 8u);
    EXPECT_EQ(right.Get("m_FramesPerSecond").AsInt(), 24);
    EXPECT_EQ(right.Get("m_Layers").Size(), 1u);
    EXPECT_TRUE(right.Get("m_Version").AsString().rfind("BounceRight_1_8_", 0) == 0);
    // Gives the GUID of the first mesh on a frame. Frames that show the same picture refer to the
    // same mesh, so comparing GUIDs tells whether a picture is shared.
    auto meshOf = [](const Data& animation, int frame) {
        return animation.Get("m_Frames")[frame].Get("m_Meshes")[0].Get("guid").AsString();
    };
    // Frames 4 to 6 hold still, so they share one mesh; frames that move do not.
    EXPECT_EQ(meshOf(right, 4), meshOf(right, 6));
    EXPECT_NE(meshOf(right, 0), meshOf(right, 2));
    // Frame 2 is the same moment in both, but the mirrored picture is a mesh of its own.
    EXPECT_NE(meshOf(right, 2), meshOf(left, 2));
    // The layer lists its meshes by frame. With one layer, its fourth entry is the very mesh that
    // frame 3 shows.
    EXPECT_EQ(right.Get("m_Layers")[0].Get("m_Meshes")[3].Get("guid").AsString(), meshOf(right, 3));
    // Another animation drawing the same picture shares the mesh too.
    EXPECT_EQ(meshOf(ReadJsonEntry(reader, "Assets/Toys/Ball/Rest.anim"), 0), meshOf(right, 0));
    // The cue sounds on its frame only.
    EXPECT_EQ(right.Get("m_Frames")[4].Get("m_AudioClips").Size(), 1u);
    // Checked on the frame before the cue, where a sound placed one frame early would show.
    EXPECT_EQ(right.Get("m_Frames")[3].Get("m_AudioClips").Size(), 0u);
    EXPECT_EQ(right.Get("m_Frames")[4].Get("m_AudioClips")[0].Get("guid").AsString(),
              Pack::GuidForPath("Assets/Toys/Ball/boing.sound"));
    // The cue refers to the sound by GUID only, so the sound has to be packed in the bundle as
    // well.
    EXPECT_TRUE(reader.ReadByPath("Assets/Toys/Ball/boing.sound"));

    // The marker rises with the eased move (40 art pixels = 0.4 m), and stays put in the mirrored copy's x.
    const Data marker = ReadJsonEntry(reader, "Assets/Toys/Ball/BounceRight.Ball.marker").Get("m_Frames");
    const Data mirrored = ReadJsonEntry(reader, "Assets/Toys/Ball/BounceLeft.Ball.marker").Get("m_Frames");
    ASSERT_EQ(marker.Size(), 8u);
    EXPECT_NEAR(marker[0].Get("Position")[1].AsNumber(), 0.0, 1e-6);
    EXPECT_NEAR(marker[4].Get("Position")[1].AsNumber(), 0.4, 1e-6);
    // The move runs from frame 0 to frame 4, so frame 2 is at t = 0.5, where 1 - (1 - t) * (1 - t)
    // = 0.75 and the height is 0.3.
    EXPECT_NEAR(marker[2].Get("Position")[1].AsNumber(), 0.4 * 0.75, 1e-6);  // "out" easing at half way
    // Mirroring turns the picture about the upright axis, so heights must agree.
    EXPECT_NEAR(mirrored[2].Get("Position")[1].AsNumber(), marker[2].Get("Position")[1].AsNumber(), 1e-6);
    // Mirrored frames are flipped: a skew of (180, 180 - turn), so that the Euler angles are (180, 0, 180).
    EXPECT_EQ(mirrored[0].Get("Skew")[0].AsNumber(), 180);
    // The ball has not turned on frame 0, so the second skew is 180 - 0.
    EXPECT_NEAR(mirrored[0].Get("Skew")[1].AsNumber(), 180, 1e-9);
    EXPECT_NEAR(marker[0].Get("Rotation").AsNumber(), 0, 1e-9);

    // The hidden shine appears on frame 4: that frame has more triangles than frame 3.
    auto triangles = [&](const Data& animation, int frame) {
        // Follows the frame's GUID to the mesh in the same bundle. It returns the number of
        // indices, three for each triangle, which serves as well for a comparison; a mesh that is
        // missing or does not decode counts as 0.
        auto bytes = reader.ReadByGuid(meshOf(animation, frame));
        auto mesh = bytes ? Engine::Mesh::Decode(*bytes) : nullptr;
        return mesh ? mesh->Indices().size() : 0u;
    };
    EXPECT_GT(triangles(right, 4), triangles(right, 3));
}

TEST(Packer, SameSourcesGiveSameBytesAndOnlyChangesAreRebaked) {
    Workspace workspace("again");
    Pack::PackReport first = workspace.Pack();
    // BounceRight and BounceLeft count as one, since one source makes both.
    EXPECT_EQ(first.baked, 5);  // the art, two animations, the sound and the text
    std::map<std::string, std::string> before;
    // Keeps the bytes of each output by file name. The cache is a folder, so it is left out.
    for (const auto& file : fs::directory_iterator(workspace.out))
        if (file.is_regular_file())
            before[file.path().filename().string()] = ReadText(file.path());

    Pack::PackReport second = workspace.Pack();
    EXPECT_EQ(second.baked, 0);
    // A pack with nothing to change leaves its output files alone, rather than writing equal bytes
    // over them.
    EXPECT_TRUE(second.written.empty());
    // Without the cache all five have to be baked again, and the loop below then shows that baking
    // gives the same bytes twice, not merely that old ones were kept.
    fs::remove_all(workspace.out / ".pack-cache");
    Pack::PackReport fresh = workspace.Pack();
    EXPECT_EQ(fresh.baked, 5);
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(ReadText(workspace.out / name), bytes) << name;

    // A changed drawing rebakes itself and the animations made from it, and nothing else.
    std::string svg = ReadText(workspace.assets / "Toys/Ball/ball.svg");
    // Only the fill colour changes, so the shape and every path stay as they were.
    WriteText(workspace.assets / "Toys/Ball/ball.svg", std::regex_replace(svg, std::regex("#F2705B"), "#2FA9B8"));
    Pack::PackReport changed = workspace.Pack();
    // The three are the drawing, Bounce and Rest; the sound and the text come from the cache.
    EXPECT_EQ(changed.baked, 3);
    EXPECT_NE(ReadText(workspace.out / "toys_resources"), before["toys_resources"]);
}

TEST(Packer, ACutOutputIsWrittenAgainAndAnUnwritableOneFailsTheBuild) {
    Workspace workspace("cut");
    workspace.Pack();
    const std::string whole = ReadText(workspace.out / "toys_resources");
    // A pack that ran out of disk left half a bundle behind: the next one must not take it for up to date.
    fs::resize_file(workspace.out / "toys_resources", whole.size() / 2);
    Pack::PackReport again = workspace.Pack();
    // The sources have not changed, so the bundle is put together again from cached results
    // without baking anything.
    EXPECT_EQ(again.baked, 0);
    EXPECT_EQ(ReadText(workspace.out / "toys_resources"), whole);

    fs::remove(workspace.out / "toys_resources");
    // A folder in the place of the file makes the write fail whatever the user's rights are.
    fs::create_directory(workspace.out / "toys_resources");  // nothing can be written there
    EXPECT_THROW(workspace.Pack(), Pack::PackError);
    // The failed pack must also clear away the temporary file it was writing beside the output.
    EXPECT_FALSE(fs::exists(workspace.out / "toys_resources.tmp"));
}

TEST(Packer, FaultsNameTheirFileLineAndKey) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected;  // a regular expression over the error
    };
    // Each case breaks one source by swapping the first occurrence of a text. The expected texts
    // are regular expressions, so .* skips the parts of a message that are of no interest. The
    // GUID case gives the template the one pinned in Yard.scene.yaml, so that two assets claim it.
    const Case cases[] = {
        {"Toys/Ball/Ball.template.yaml", "Testing.Toy: {Speed: 1,", "Testing.Nope: {Speed: 1,",
         "Ball.template.yaml:9: Ball/Shadow:Testing.Nope: unknown component type"},
        {"Toys/Ball/Ball.template.yaml", "{Speed: 1,", "{Sped: 1,",
         "Ball.template.yaml:9: .*Testing.Toy.Sped: no such field"},
        {"Toys/Ball/Ball.template.yaml", "Mood: Sad", "Mood: Grumpy",
         "Ball.template.yaml.*Mood: unknown enumerator 'Grumpy'"},
        {"Toys/Ball/Ball.template.yaml", "{ref: Ball/Shadow}", "{ref: Ball/Nowhere}",
         "Ball.template.yaml.*Partner: no .*Ball/Nowhere"},
        {"Toys/Ball/Ball.template.yaml", "{asset: BounceRight.anim}", "{asset: Missing.anim}",
         "Ball.template.yaml:4: asset: no asset Assets/Toys/Ball/Missing.anim"},
        {"Toys/Ball/Ball.template.yaml", "nodes:", "guid: 0123456789abcdef0123456789abcdef\nnodes:",
         "GUID 0123456789abcdef0123456789abcdef is also that of"},
        {"Toys/Ball/Ball.template.yaml", "{asset: ball.svg}", "{asset: boing.sound.yaml}",
         "Ball.template.yaml.*Still: the asset is a Engine.AudioClip, not a Engine.Mesh"},
        {"Toys/Scenes/Yard.scene.yaml", "Shadow: {active", "Shade: {active",
         "Yard.scene.yaml:13: overrides.Shade: the template has no such node"},
        {"Toys/Ball/ball.svg", "<circle r=\"50\"", "<text>hi</text><circle r=\"50\"",
         "ball.svg:3: <text>: .*not supported"},
        {"Toys/Ball/ball.svg", "fill=\"#F2705B\"", "fill=\"url(#g)\"", "ball.svg:3: <circle> fill: unsupported paint"},
        {"Toys/Ball/ball.svg", "<circle r=\"50\"", "<circle filter=\"blur\" r=\"50\"",
         "ball.svg:3: <circle> filter: .*not supported"},
        {"Toys/Ball/Bounce.anim.yaml", "group: Shine, frame: 0", "group: Sheen, frame: 0",
         "Bounce.anim.yaml:2: keys: .*no group 'Sheen'"},
        {"Toys/Ball/Bounce.anim.yaml", "ease: out", "ease: wobbly", "Bounce.anim.yaml:8: ease: unknown easing"},
    };
    for (const Case& c : cases) {
        // Made anew in every round, so that one case's damage never reaches the next. The old one
        // is removed at the end of its round, before the same folder is used again.
        Workspace workspace("fault");
        std::string text = ReadText(workspace.assets / c.file);
        // If the fixture changes and the text is gone, the case would test nothing, so that ends
        // the test at once.
        ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        WriteText(workspace.assets / c.file, text);
        try {
            workspace.Pack();
            // Reached only if the pack went through. An exception of another type passes the catch
            // below and fails the test too.
            ADD_FAILURE() << "no error for " << c.to;
        } catch (const Pack::PackError& e) {
            // A search, not a full match, so the message may have more before and after the
            // pattern.
            EXPECT_TRUE(std::regex_search(e.what(), std::regex(c.expected)))
                << e.what() << "\n  wanted: " << c.expected;
        }
    }
}

TEST(Packer, DataAssetsPackAsTheirTypeAndOthersReferToThem) {
    Workspace workspace("data");
    // Written below a Resources folder, so that the material can be loaded by the bare name Tint.
    WriteText(workspace.assets / "Builtin/Resources/Tint.asset.yaml",
              "type: Engine.Material\nfields:\n  Blending: Alpha\n  Properties: {_Color: [1, 0, 0, 0.5]}\n");
    // The asset is named relative to the file that refers to it; here both are in one folder.
    WriteText(workspace.assets / "Builtin/Resources/Holder.template.yaml",
              "nodes:\n  - name: Holder\n    components:\n      - Testing.Toy: {Art: {asset: Tint.asset.yaml}}\n");
    workspace.Pack();
    ASSERT_TRUE(Engine::Resources::Mount(workspace.out.string()));
    auto tint = Engine::Resources::Load<Engine::Material>("Tint");
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint->Blending(), Engine::BlendMode::Alpha);
    // One half has an exact float, so plain equality will do.
    EXPECT_EQ(tint->GetColor().a, 0.5f);
    auto holder = Engine::Resources::Load<Engine::Template>("Holder");
    ASSERT_TRUE(holder);
    // Compares pointers: the template's reference gives the very object that was loaded by name,
    // not a second copy of the material.
    EXPECT_EQ(holder->Root().GetComponent<Testing::Toy>()->Art, tint);

    Engine::BundleReader builtIn = Open(workspace.out / "resources.bundle");
    Data map = ReadJsonEntry(builtIn, "ResourceMap");
    // The path in the map loses .yaml but keeps .asset, while the resource path below loses both.
    const Data* record = FindRecord(map.Get("m_Values"), "AssetPath", "Assets/Builtin/Resources/Tint.asset");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Get("ResourcePath").AsString(), "Tint");
}

TEST(Packer, DataAssetsAreCheckedAgainstTheirTypeAndLoad) {
    Workspace workspace("data");
    // First refers to Second, which sorts after it, so a reference must not depend on the order in
    // which sources are read.
    WriteText(workspace.assets / "Toys/Ball/First.asset.yaml",
              "type: Testing.ToyCard\nfields: {Speed: 2, Mood: Sad, Stills: [{asset: ball.svg}], Next: {asset: "
              "Second.asset.yaml}}\n");
    WriteText(workspace.assets / "Toys/Ball/Second.asset.yaml", "type: Testing.ToyCard\nfields: {Speed: 3}\n");
    workspace.Pack();
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile((workspace.out / "toys_resources").string(), &error);
    ASSERT_TRUE(bundle) << error;
    auto first = bundle->LoadAsset<Testing::ToyCard>("Assets/Toys/Ball/First.asset");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Speed, 2.0f);
    EXPECT_EQ(first->Mood, Testing::ToyMood::Sad);
    ASSERT_EQ(first->Stills.size(), 1u);
    // The GUID in the list has been resolved to a mesh from the same bundle.
    EXPECT_TRUE(first->Stills[0]);

    const std::pair<const char*, const char*> faults[] = {
        {"type: Testing.Nope\nfields: {}\n", "First.asset.yaml:1: type: unknown asset type"},
        {"type: Testing.Toy\nfields: {}\n", "First.asset.yaml:1: type: not an asset type"},
        {"type: Testing.ToyCard\nfields: {Sped: 1}\n", "First.asset.yaml:2: Sped: no such field on Testing.ToyCard"},
        {"type: Testing.ToyCard\nfields: {Mood: Grumpy}\n", "First.asset.yaml.*unknown enumerator 'Grumpy'"},
        {"type: Testing.ToyCard\nfields: {Stills: [{asset: boing.sound.yaml}]}\n", "First.asset.yaml"},
    };
    for (const auto& [text, expected] : faults) {
        // Overwrites the good file in the same workspace, so each bad version is packed over the
        // cache and output of the good pack and must still be refused.
        WriteText(workspace.assets / "Toys/Ball/First.asset.yaml", text);
        try {
            workspace.Pack();
            ADD_FAILURE() << "no error for " << text;
        } catch (const Pack::PackError& e) {
            EXPECT_TRUE(std::regex_search(e.what(), std::regex(expected))) << e.what() << "\n  wanted: " << expected;
        }
    }
}

namespace {

/// An older whole-mesh animation of the fixture's ball: up by 40 art pixels over two frames, then still, with
/// a cue on the frame where it arrives.
constexpr const char* SQUASH = R"(art: ball.svg
frames: 4
fps: 8
keys:
  - {group: Ball, frame: 0, move: [0, 0]}
  - {group: Ball, frame: 2, move: [0, 40], ease: linear}
  - {group: Ball, frame: 3, move: [0, 40]}
sounds:
  - {frame: 2, sound: boing.sound.yaml}
)";

}  // namespace

TEST(Packer, MeshSetsBakeOneWholeMeshAFrameWithTheirCropBoundsAndCues) {
    Workspace workspace("meshset");
    WriteText(workspace.assets / "Toys/Ball/Squash.meshset.yaml", SQUASH);
    workspace.Pack();
    Engine::BundleReader reader = Open(workspace.out / "toys_resources");
    // The source Squash.meshset.yaml packs under its path without .yaml, next to the drawing it
    // uses.
    Data squash = ReadJsonEntry(reader, "Assets/Toys/Ball/Squash.meshset");
    const Data& meshes = squash.Get("m_Meshes");
    ASSERT_EQ(meshes.Size(), 4u);
    // The ball reaches its height on frame 2 and holds it on frame 3, so both show one picture.
    EXPECT_EQ(meshes[2].Get("guid").AsString(), meshes[3].Get("guid").AsString());  // still frames share
    EXPECT_NE(meshes[0].Get("guid").AsString(), meshes[1].Get("guid").AsString());
    // Four frames at 8 a second last half a second.
    EXPECT_EQ(squash.Get("m_Duration").AsNumber(), 0.5);

    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile((workspace.out / "toys_resources").string(), &error);
    ASSERT_TRUE(bundle) << error;
    auto animation = bundle->LoadAsset<KavoEngine::MeshAnimationAsset>("Assets/Toys/Ball/Squash.meshset");
    ASSERT_TRUE(animation);
    // One eighth of a second for each frame.
    EXPECT_FLOAT_EQ(animation->Interval(), 0.125f);
    ASSERT_EQ(animation->Meshes().size(), 4u);
    // The shared GUID loads as one object, so the two frames hold the same pointer.
    EXPECT_EQ(animation->Meshes()[2], animation->Meshes()[3]);
    for (const auto& frame : animation->Meshes()) {
        ASSERT_TRUE(frame);
        ASSERT_TRUE(frame->GetMesh());
        // The canvas (viewBox -60 -120 120 120) is the content rectangle; the art's origin is its bottom middle.
        EXPECT_EQ(frame->ContentSize(), Engine::Vector2(1.2f, 1.2f));
        // The origin is 60 of 120 across, hence 0.5, and on the lower edge of the canvas, hence 0.
        EXPECT_EQ(frame->AnchorPoint(), Engine::Vector2(0.5f, 0.0f));
    }
    // The ball (radius 0.5 m, resting on the origin) rises 0.4 m: the bounds hold every frame.
    EXPECT_NEAR(animation->Bounds().Min().y, 0.0f, 1e-3f);
    // The diameter of 1 m plus the rise of 0.4 m. This is above the canvas, which ends at 1.2 m,
    // so the bounds are not cut off at the crop.
    EXPECT_NEAR(animation->Bounds().Max().y, 1.4f, 1e-3f);
    EXPECT_NEAR(animation->Bounds().Max().x, 0.5f, 1e-3f);
    // The crop follows the canvas, not the ball: 120 art pixels are 1.2 m, centred in x and rising
    // from the origin.
    EXPECT_EQ(animation->Crop().Min(), Engine::Vector3(-0.6f, 0.0f, 0.0f));
    EXPECT_EQ(animation->Crop().Max(), Engine::Vector3(0.6f, 1.2f, 0.0f));
    // What was packed is what the asset works out for itself.
    Engine::Bounds packedBounds = animation->Bounds(), packedCrop = animation->Crop();
    // Recalculating replaces the values that were loaded, which is why they were copied just
    // before.
    animation->RecalculateBounds();
    animation->RecalculateCrop();
    EXPECT_EQ(animation->Bounds().Center, packedBounds.Center);
    EXPECT_EQ(animation->Bounds().Extents, packedBounds.Extents);
    EXPECT_EQ(animation->Crop().Center, packedCrop.Center);
    ASSERT_TRUE(animation->Audio());
    // Only frames with a cue are listed.
    EXPECT_EQ(animation->Audio()->GetFrames(), std::vector<int>{2});
    ASSERT_TRUE(animation->Audio()->GetAudioClips(2));
    EXPECT_EQ(animation->Audio()->GetAudioClips(2)->size(), 1u);
    EXPECT_TRUE(animation->Audio()->GetAudioClips(2)->front());

    const std::pair<std::string, const char*> faults[] = {
        {std::string(SQUASH) + "layers: [Ball]\n", "Squash.meshset.yaml:10: layers: unknown key"},
        {std::string(SQUASH) + "  - {frame: 2, sound: boing.sound.yaml}\n",
         "Squash.meshset.yaml:10: sound: the sound is already cued on frame 2"},
        {std::regex_replace(SQUASH, std::regex("group: Ball, frame: 2"), "group: Bal, frame: 2"),
         "Squash.meshset.yaml:1: keys: .*no group 'Bal'"},
        {std::regex_replace(SQUASH, std::regex("frames: 4"), "frames: 0"), "Squash.meshset.yaml.*frames:"},
    };
    // Each bad text replaces the whole source in a workspace that has already packed a good one.
    for (const auto& [text, expected] : faults) {
        WriteText(workspace.assets / "Toys/Ball/Squash.meshset.yaml", text);
        try {
            workspace.Pack();
            ADD_FAILURE() << "no error for " << text;
        } catch (const Pack::PackError& e) {
            EXPECT_TRUE(std::regex_search(e.what(), std::regex(expected))) << e.what() << "\n  wanted: " << expected;
        }
    }
    // Every frame's content rectangle is the canvas, so the art must give one.
    WriteText(workspace.assets / "Toys/Ball/Squash.meshset.yaml", SQUASH);
    // The good source is back in place by now, so the missing canvas is the only thing left to
    // refuse.
    std::string svg = ReadText(workspace.assets / "Toys/Ball/ball.svg");
    WriteText(workspace.assets / "Toys/Ball/ball.svg", std::regex_replace(svg, std::regex(" viewBox=\"[^\"]*\""), ""));
    EXPECT_THROW(workspace.Pack(), Pack::PackError);
}

// A pack after one change takes the unchanged entries from the last bundles without compressing them again; what
// it writes must be, byte for byte, what a pack from nothing writes.
TEST(Packer, ARepackAfterOneChangeWritesWhatAFreshPackWrites) {
    Workspace workspace("lend");
    WriteText(workspace.assets / "Toys/Ball/Squash.meshset.yaml", SQUASH);
    workspace.Pack();
    std::string svg = ReadText(workspace.assets / "Toys/Ball/ball.svg");
    // One change goes into the drawing and one into the text, so a content bundle and the built-in
    // one each mix new entries with entries taken over from before.
    WriteText(workspace.assets / "Toys/Ball/ball.svg", std::regex_replace(svg, std::regex("#F2705B"), "#2FA9B8"));
    WriteText(workspace.assets / "Builtin/Resources/Greeting.txt", "hello again\n");
    Pack::PackReport changed = workspace.Pack();
    // Without this, a second pack that did nothing could not be told from one that rebuilt its
    // bundles.
    EXPECT_FALSE(changed.written.empty());

    // A folder of its own has neither a cache nor earlier bundles, so everything in it is baked
    // and compressed from the sources.
    Pack::PackAssets(workspace.assets.string(), (workspace.root / "fresh").string());
    int compared = 0;
    for (const auto& file : fs::directory_iterator(workspace.root / "fresh")) {
        // Passes over the cache folder, whose contents are not part of the output.
        if (!file.is_regular_file())
            continue;
        std::string name = file.path().filename().string();
        EXPECT_EQ(ReadText(workspace.out / name), ReadText(file.path())) << name;
        ++compared;
    }
    // Makes sure the loop compared something: it would pass just as well on an empty folder.
    EXPECT_EQ(compared, 3);  // the built-in resources and the content's two bundles
    Engine::BundleReader builtIn = Open(workspace.out / "resources.bundle");
    auto text = builtIn.ReadByPath("Greeting");
    ASSERT_TRUE(text);
    // Equal bytes could both be stale, so the new text itself is looked for.
    EXPECT_EQ(std::string(text->begin(), text->end()), "hello again\n");
}

// Three characters drawn by one motion: two of them from one SVG, the third from its own.
constexpr const char* ROLL = R"(name: "Roll{0}"
art: {Red: ball.svg, Blue: blue-ball.svg, Pink: ball.svg}
frames: 4
keys:
  - {group: Ball, frame: 0, turn: 0}
  - {group: Ball, frame: 3, turn: 90}
markers: [Ball]
sounds:
  - {frame: 2, sound: boing.sound.yaml}
)";

// One character's SVG changed: only that character's frames are drawn again, the other's come from the cache, and
// what the pack writes is byte for byte what a pack from nothing writes.
TEST(Packer, OneCharactersArtRedrawsOnlyThatCharacter) {
    Workspace workspace("character");
    // Kept as it was, because both colour changes below start from it: the pattern would find
    // nothing in a file that has been recoloured already.
    const std::string svg = ReadText(workspace.assets / "Toys/Ball/ball.svg");
    // Has the same shape as the red ball but another colour, so a mix-up between characters shows
    // in the vertices.
    WriteText(workspace.assets / "Toys/Ball/blue-ball.svg", std::regex_replace(svg, std::regex("#F2705B"), "#2F70B8"));
    WriteText(workspace.assets / "Toys/Ball/Roll.anim.yaml", ROLL);
    Pack::PackReport first = workspace.Pack();
    EXPECT_EQ(first.characters, 5);  // Bounce, Rest, and Roll's three

    WriteText(workspace.assets / "Toys/Ball/blue-ball.svg", std::regex_replace(svg, std::regex("#F2705B"), "#3A50C0"));
    // Without the last bundle to lend them, the unchanged characters' bytes are all read from the cache.
    fs::remove(workspace.out / "toys_resources");
    Pack::PackReport changed = workspace.Pack();
    // Bounce and Rest draw the other SVG, so they stay as they are.
    EXPECT_EQ(changed.baked, 2);       // the SVG and the one animation that draws it
    EXPECT_EQ(changed.characters, 1);  // of that animation, Blue alone
    Engine::BundleReader reader = Open(workspace.out / "toys_resources");
    // The name "Roll{0}" stands for both directions, and each character's pair lies in a folder
    // named after the character.
    for (const char* name : {"RollRight", "RollLeft"}) {
        const Data red = ReadJsonEntry(reader, std::string("Assets/Toys/Ball/Red/") + name + ".anim");
        const Data blue = ReadJsonEntry(reader, std::string("Assets/Toys/Ball/Blue/") + name + ".anim");
        ASSERT_EQ(blue.Get("m_Frames").Size(), 4u);
        // Goes from the first frame to its mesh by GUID, so the colour checked is what the
        // animation would really show.
        auto mesh = reader.ReadByGuid(blue.Get("m_Frames")[0].Get("m_Meshes")[0].Get("guid").AsString());
        ASSERT_TRUE(mesh) << name;
        auto decoded = Engine::Mesh::Decode(*mesh);
        ASSERT_TRUE(decoded);
        // This is the second colour, #3A50C0; the first would mean that old frames had been taken
        // from the cache.
        EXPECT_EQ(decoded->Colors().front(), (Engine::Color32{0x3A, 0x50, 0xC0, 0xFF})) << name;
        // Characters share the motion but not the picture, and the version has to tell them apart.
        EXPECT_NE(red.Get("m_Version").AsString(), blue.Get("m_Version").AsString());
    }

    Pack::PackAssets(workspace.assets.string(), (workspace.root / "fresh").string());
    for (const auto& file : fs::directory_iterator(workspace.root / "fresh")) {
        if (file.is_regular_file()) {
            // Compares inside EXPECT_TRUE, so that a difference prints a line and not two whole
            // bundles.
            EXPECT_TRUE(ReadText(workspace.out / file.path().filename()) == ReadText(file.path()))
                << file.path().filename() << " differs from a pack from nothing";
        }
    }

    // Both characters drawn alike (the same SVG twice) share their meshes, from the cache as from a fresh bake.
    WriteText(workspace.assets / "Toys/Ball/blue-ball.svg", svg);
    workspace.Pack();
    // Removed together with its cache, so the next pack there starts from nothing once more.
    fs::remove_all(workspace.root / "fresh");
    Pack::PackAssets(workspace.assets.string(), (workspace.root / "fresh").string());
    EXPECT_TRUE(ReadText(workspace.out / "toys_resources") == ReadText(workspace.root / "fresh" / "toys_resources"));
}

// What the cache holds is never used once something it was made from is gone: a cued sound that was removed fails
// the pack as it would have without a cache.
TEST(Packer, ARemovedCuedSoundFailsTheNextPack) {
    Workspace workspace("cued");
    // Fills the cache with animations that were baked while the sound was there.
    workspace.Pack();
    fs::remove(workspace.assets / "Toys/Ball/boing.sound.yaml");
    try {
        workspace.Pack();
        // Getting here means that the pack took the cached animations without looking for what
        // they cue.
        ADD_FAILURE() << "the animations still cue a removed sound";
    } catch (const Pack::PackError& e) {
        EXPECT_TRUE(std::regex_search(e.what(), std::regex("Bounce.anim.yaml:14: sound: no file .*boing"))) << e.what();
    }
}

// Results that no pack uses any more may stay in the cache for a while, but never pile up.
TEST(Packer, ResultsNoLongerUsedDoNotPileUp) {
    Workspace workspace("stale");
    // Counts the result files in the cache; the comparison adds 1 for a .bin file and 0 for any
    // other.
    auto results = [&] {
        size_t count = 0;
        for (const auto& file : fs::directory_iterator(workspace.out / ".pack-cache"))
            count += file.path().extension() == ".bin";
        return count;
    };
    workspace.Pack();
    // After a single pack every result in the cache is in use, so this number is the measure for
    // the limit below.
    const size_t inUse = results();
    const std::string svg = ReadText(workspace.assets / "Toys/Ball/ball.svg");
    for (const char* colour : {"#101010", "#202020", "#303030", "#404040", "#505050", "#606060"}) {
        // Starts from the original text each time, so the pattern is found in every round and each
        // colour gives results that the cache has not seen.
        WriteText(workspace.assets / "Toys/Ball/ball.svg", std::regex_replace(svg, std::regex("#F2705B"), colour));
        workspace.Pack();
        // Each round leaves the last colour's drawing and animations unused. Twice the number in
        // use lets some of them stay, but six rounds without any clearing out are meant to go past
        // it.
        EXPECT_LE(results(), 2 * inUse) << colour;
    }
}

namespace {

// A template that instances another, and a scene that extends both deep inside. The cart sorts after the scene,
// so that its own faults are told against it only if templates are checked before what instances them.
const char* CART = R"(# A cart that carries a ball.
nodes:
  - name: Cart
    components:
      - Testing.Toy: {Partner: {ref: Cart/Load}}
    children:
      - template: ../Ball/Ball.template.yaml
        name: Load
        position: [0, 1, 0]
)";

// Uses the cart twice, once extended and once cut down, so that a change leaking from one instance
// into the template would show in the other. Override keys are paths below the instance, such as
// Load/Shadow, while references in added content start at the scene's root. The first override
// removes the shadow's toy and adds another; without the removal the node would already have one
// and the pack would fail.
const char* ROAD = R"(nodes:
  - name: Road
    components:
      - Testing.Toy: {Partner: {ref: Road/Cart/Load/Shadow/Tag}}
    children:
      - template: ../Wagon/Cart.template.yaml
        name: Cart
        overrides:
          Load/Shadow:
            remove: [Testing.Toy]
            components:
              - Testing.Toy: {Speed: 7, Mood: Sad, Partner: {ref: Road/Cart/Load/Shadow/Tag}}
            children:
              - name: Tag
                components: [Testing.Toy: {Partner: {ref: Road/Cart/Load}}]
              - template: ../Ball/Ball.template.yaml
                name: Spare
      - template: ../Wagon/Cart.template.yaml
        name: Bare
        overrides:
          Load: {remove: [Shadow, Testing.Toy], active: false}
)";

void WriteRoad(const Workspace& workspace) {
    // The fixture has no such folder, and writing a file does not create the folder it goes into.
    fs::create_directories(workspace.assets / "Toys/Wagon");
    WriteText(workspace.assets / "Toys/Wagon/Cart.template.yaml", CART);
    WriteText(workspace.assets / "Toys/Scenes/Road.scene.yaml", ROAD);
}

// Finds a direct child by name. A missing one marks the test as failed and gives an empty value,
// which is static so that the reference returned stays valid.
const Data& Child(const Data& node, const std::string& name) {
    const Data* child = FindRecord(node.Get("children"), "name", name);
    EXPECT_NE(child, nullptr) << name;
    static const Data none;
    return child ? *child : none;
}

}  // namespace

TEST(Packer, OverridesAddAndRemoveAnywhereInsideNestedInstances) {
    Workspace workspace("extend");
    WriteRoad(workspace);
    workspace.Pack();
    Engine::BundleReader reader = Open(workspace.out / "toys_scenes");
    auto scene = reader.ReadScene("Assets/Toys/Scenes/Road.scene");
    ASSERT_TRUE(scene);
    const Data& road = scene->Get("nodes")[0];
    const Data& cart = Child(road, "Cart");
    // The template's references follow it, also those of the template inside it.
    EXPECT_EQ(cart.Get("components")[0].Get("fields").Get("Partner").Get("ref").AsString(), "Road/Cart/Load");
    const Data& load = Child(cart, "Load");
    // The ball's template says Ball/Shadow. Its instance in the cart is called Load, which makes
    // it Cart/Load/Shadow, and the cart stands under Road in the scene, so the path is rewritten
    // once for each level.
    EXPECT_EQ(load.Get("components")[0].Get("fields").Get("Partner").Get("ref").AsString(), "Road/Cart/Load/Shadow");

    // The ball's shadow lost its own toy and has the scene's, with two children added after none.
    const Data& shadow = Child(load, "Shadow");
    // One removed and one added leaves one; two would mean that the removal was ignored.
    ASSERT_EQ(shadow.Get("components").Size(), 1u);
    const Data& toy = shadow.Get("components")[0].Get("fields");
    EXPECT_EQ(toy.Get("Speed").AsNumber(), 7);
    // The toy is new, not merged with the old one, so it has only the fields that the override
    // wrote.
    EXPECT_FALSE(toy.Has("Still"));
    EXPECT_EQ(toy.Get("Partner").Get("ref").AsString(), "Road/Cart/Load/Shadow/Tag");
    ASSERT_EQ(shadow.Get("children").Size(), 2u);
    // Added children keep the order in which the override lists them.
    EXPECT_EQ(shadow.Get("children")[0].Get("name").AsString(), "Tag");
    // A template instanced inside what an override adds moves its references to its place there.
    const Data& spare = Child(shadow, "Spare");
    EXPECT_EQ(spare.Get("components")[0].Get("fields").Get("Partner").Get("ref").AsString(),
              "Road/Cart/Load/Shadow/Spare/Shadow");

    // The other instance is the template less what it removed; the template itself is unchanged.
    const Data& bareLoad = Child(Child(road, "Bare"), "Load");
    // A default of true means that only an explicit false passes.
    EXPECT_FALSE(bareLoad.Get("active").AsBool(true));
    // One list of removals named both the child Shadow and the component Testing.Toy, so both this
    // and the next count drop to 0.
    EXPECT_EQ(bareLoad.Get("components").Size(), 0u);
    EXPECT_EQ(bareLoad.Get("children").Size(), 0u);

    // Built as the app builds it, every reference finds its node (the assets are not loaded here).
    Engine::SceneLoader loader;
    // Built without a source of assets, so every asset reference is reported as a problem. The
    // loop below lets those pass and fails on anything else, such as a reference to a node that is
    // not there.
    auto roots = loader.Build(*scene, nullptr, true);
    for (const std::string& problem : loader.Problems())
        EXPECT_NE(problem.find(": no asset "), std::string::npos) << problem;
    Engine::Node* tag = roots[0]->Find("Cart/Load/Shadow/Tag");
    ASSERT_NE(tag, nullptr);
    // A node near the top refers to one deep inside an instance, and the next check goes the other
    // way, up from the added node to its surroundings.
    EXPECT_EQ(roots[0]->GetComponent<Testing::Toy>()->Partner.Get(), tag);
    EXPECT_EQ(tag->GetComponent<Testing::Toy>()->Partner.Get(), roots[0]->Find("Cart/Load"));

    // The same sources give the same scene again.
    std::string before = ReadText(workspace.out / "toys_scenes");
    // Takes the cache and the earlier bundles away too, so the scene is expanded again from the
    // sources.
    fs::remove_all(workspace.out);
    workspace.Pack();
    EXPECT_EQ(ReadText(workspace.out / "toys_scenes"), before);
}

TEST(Packer, OverrideFaultsNameTheirFileLineAndKey) {
    struct Case {
        const char* file;
        const char* from;  // empty: the whole file becomes `to`
        const char* to;
        const char* expected;  // a regular expression over the error
    };
    const Case cases[] = {
        {"Toys/Scenes/Road.scene.yaml",
         "Load/Shadow:", "Load/Shade:", "Road.scene.yaml:10: overrides.Load/Shade: the template has no such node"},
        {"Toys/Scenes/Road.scene.yaml", "remove: [Testing.Toy]", "active: true",
         "Road.scene.yaml:12: overrides.Load/Shadow.components.Testing.Toy: the node already has a Testing.Toy"},
        {"Toys/Scenes/Road.scene.yaml", "[Shadow, Testing.Toy]", "[Shadow, Testing.Nope]",
         "Road.scene.yaml:21: overrides.Load.remove.Testing.Nope: the node has no such component or child"},
        {"Toys/Scenes/Road.scene.yaml", "{Speed: 7,", "{Sped: 7,",
         "Road.scene.yaml:12: Road/Cart/Load/Shadow:Testing.Toy.Sped: no such field on Testing.Toy"},
        {"Toys/Scenes/Road.scene.yaml", "Mood: Sad", "Mood: Grumpy",
         "Road.scene.yaml: Road/Cart/Load/Shadow:Testing.Toy \\(line 12\\).Mood: unknown enumerator 'Grumpy'"},
        // Added content is written from the scene's root, not the template's.
        {"Toys/Scenes/Road.scene.yaml", "{Partner: {ref: Road/Cart/Load}}", "{Partner: {ref: Cart/Load}}",
         "Road.scene.yaml: .*Tag:Testing.Toy \\(line 15\\).Partner: no .*Cart/Load"},
        {"Toys/Scenes/Road.scene.yaml", "name: Tag", "name: Spare",
         "Road.scene.yaml:16: name: two children of Road/Cart/Load/Shadow share the name 'Spare'"},
        {"Toys/Scenes/Road.scene.yaml", "components: [Testing.Toy: {Partner: {ref: Road/Cart/Load}}]",
         "components: {Testing.Toy: {Partner: {ref: Road/Cart/Load}}}",
         "Road.scene.yaml:15: components: expected a list of components"},
        {"Toys/Scenes/Road.scene.yaml", "Cart.template.yaml\n        name: Bare",
         "Van.template.yaml\n        name: Bare",
         "Road.scene.yaml:18: template: no file Assets/Toys/Wagon/Van.template.yaml"},
        {"Toys/Ball/Ball.template.yaml", "    children:\n", "    children:\n      - {template: Ball.template.yaml}\n",
         "Ball.template.yaml:6: template: a cycle of templates: Assets/Toys/Ball/Ball.template.yaml -> "
         "Assets/Toys/Ball/Ball.template.yaml"},
        {"Toys/Ball/Ball.template.yaml", "    children:\n",
         "    children:\n      - {template: ../Wagon/Cart.template.yaml, name: Trailer}\n",
         "Ball.template.yaml:6: template: a cycle of templates: Assets/Toys/Wagon/Cart.template.yaml -> "
         "Assets/Toys/Ball/Ball.template.yaml -> Assets/Toys/Wagon/Cart.template.yaml"},
        {"Toys/Wagon/Cart.template.yaml", "", "- name: Cart\n- name: Van\n", "Cart.template.yaml:1: not a node tree"},
        {"Toys/Wagon/Cart.template.yaml", "", "nodes: {name: Cart}\n",
         "Cart.template.yaml:1: nodes: expected a list of nodes"},
        // A fault inside the template is its own, not the scene's that instances it.
        {"Toys/Wagon/Cart.template.yaml",
         "{Partner:", "{Sped: 1, Partner:", "Cart.template.yaml:5: Cart:Testing.Toy.Sped: no such field"},
    };
    for (const Case& c : cases) {
        Workspace workspace("override-fault");
        // The road and cart go in before the change, because most cases alter one of these two
        // files and even a fault in the ball is reached through them.
        WriteRoad(workspace);
        std::string text = ReadText(workspace.assets / c.file);
        if (*c.from) {
            ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
            // Changes the first occurrence only, so the text must be long enough to pick out the
            // place that is meant.
            text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        } else {
            text = c.to;
        }
        WriteText(workspace.assets / c.file, text);
        try {
            workspace.Pack();
            ADD_FAILURE() << "no error for " << c.to;
        } catch (const Pack::PackError& e) {
            // The pattern names the file at fault, so blaming the scene for a fault inside its
            // template would not match.
            EXPECT_TRUE(std::regex_search(e.what(), std::regex(c.expected)))
                << e.what() << "\n  wanted: " << c.expected;
        }
    }
}
