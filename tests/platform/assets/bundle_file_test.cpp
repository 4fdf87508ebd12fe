/*
 * Tests the bundle format from both ends: BundleWriter packs assets and scenes into a zip with a
 * manifest, and BundleReader opens it from bytes or a file and looks entries up by path or GUID.
 * Most good bundles come from SampleWriter. Bundles the writer would refuse to make are built
 * directly with libzip, so that the reader's own checks are tested. Failures are expected as a
 * false or empty result, often with an error text.
 */
#include "platform/assets/bundle_file.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

#include "support/temp_folder.h"

using namespace Engine;

namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Data SceneData() {
    auto scene = Data::ParseJson(R"({"roots": [{"name": "Home", "children": [{"name": "Door"}]}]})");
    return *scene;
}

// Adds the same three assets and two scenes whichever way the flag is set, only in opposite order.
// Neither order is sorted by path, so a sorted result has to come from the bundle code.
BundleWriter SampleWriter(bool reversed) {
    BundleWriter writer;
    std::vector<std::tuple<std::string, std::string, std::string>> assets = {
        {"Art/Ball.mesh", "b0a11", "Engine.Mesh"},
        {"Data/Settings.asset", "5e771", "Kavo.Settings"},
        {"Art/Apple.mesh", "a991e", "Engine.Mesh"},
    };
    if (reversed)
        std::reverse(assets.begin(), assets.end());
    for (auto& [path, guid, type] : assets)
        EXPECT_TRUE(writer.AddAsset(path, guid, type, BytesOf("bytes of " + path)));
    EXPECT_TRUE(writer.AddScene(reversed ? "Scenes/B.scene" : "Scenes/A.scene", SceneData()));
    EXPECT_TRUE(writer.AddScene(reversed ? "Scenes/A.scene" : "Scenes/B.scene", SceneData()));
    return writer;
}

}  // namespace

TEST(BundleFile, RoundTripsFromBytesAndFromFile) {
    auto bytes = SampleWriter(false).ToBytes();
    ASSERT_TRUE(bytes);
    Testing::TempFolder folder;
    std::string path = folder / "sample.bundle";
    std::string error;
    ASSERT_TRUE(SampleWriter(false).Write(path, &error)) << error;
    // The temporary file beside the target must be gone once Write succeeds.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    BundleReader fromBytes, fromFile;
    ASSERT_TRUE(fromBytes.OpenBytes(*bytes, &error)) << error;
    ASSERT_TRUE(fromFile.Open(path, &error)) << error;
    // Both readers go through the same checks, so opening from memory and from disk cannot drift
    // apart.
    for (BundleReader* reader : {&fromBytes, &fromFile}) {
        ASSERT_EQ(reader->Entries().size(), 3u);
        EXPECT_EQ(reader->Entries()[0].Path, "Art/Apple.mesh");  // sorted by path
        EXPECT_EQ(reader->Entries()[2].Type, "Kavo.Settings");
        EXPECT_EQ(*reader->ReadByPath("Art/Ball.mesh"), BytesOf("bytes of Art/Ball.mesh"));
        EXPECT_EQ(*reader->ReadByGuid("5e771"), BytesOf("bytes of Data/Settings.asset"));
        EXPECT_FALSE(reader->ReadByPath("Art/Missing.mesh", &error));
        EXPECT_FALSE(reader->ReadByGuid("missing"));
        ASSERT_EQ(reader->Scenes().size(), 2u);
        auto scene = reader->ReadScene("Scenes/B.scene", &error);
        ASSERT_TRUE(scene) << error;
        EXPECT_EQ(*scene, SceneData());
    }
}

TEST(BundleFile, SameInputsGiveSameBytesWhateverTheOrder) {
    auto first = SampleWriter(false).ToBytes();
    auto second = SampleWriter(true).ToBytes();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    // The first local header's time and date fields hold the fixed 1980-01-01 00:00, not the clock.
    ASSERT_GT(first->size(), 14u);
    // In a zip local header the time is at offset 10 and the date at 12, both little-endian. The
    // date packs years since 1980, month and day as 0 << 9 | 1 << 5 | 1 = 0x21, which gives the
    // bytes 0x21, 0.
    EXPECT_EQ(Bytes(first->begin() + 10, first->begin() + 14), (Bytes{0, 0, 0x21, 0}));
}

TEST(BundleFile, WriterRefusesBadOrRepeatedNames) {
    BundleWriter writer;
    std::string error;
    // The refused GUIDs are the empty one, ones with a slash or a space, and one of 65 characters.
    for (const char* guid :
         {"", "../up", "a/b", "a b", "0123456789012345678901234567890123456789012345678901234567890123x"})
        EXPECT_FALSE(writer.AddAsset("Art/X.mesh", guid, "Engine.Mesh", {}, &error)) << guid;
    EXPECT_FALSE(writer.AddAsset("", "abc", "Engine.Mesh", {}, &error));
    // The same path was used in the refused calls above, so this also shows that a refused asset
    // does not reserve its path.
    EXPECT_TRUE(writer.AddAsset("Art/X.mesh", "abc", "Engine.Mesh", {}, &error));
    // First the path repeats under a new GUID, then the GUID repeats under a new path: each must
    // be unique by itself.
    EXPECT_FALSE(writer.AddAsset("Art/X.mesh", "abd", "Engine.Mesh", {}, &error));
    EXPECT_FALSE(writer.AddAsset("Art/Y.mesh", "abc", "Engine.Mesh", {}, &error));
    EXPECT_TRUE(writer.AddScene("S", Data()));
    EXPECT_FALSE(writer.AddScene("S", Data()));
    EXPECT_FALSE(writer.AddScene("", Data()));
}

TEST(BundleFile, SafeEntryNames) {
    struct Case {
        const char* Name;
        bool Safe;
    };
    // The check is on the form of the name, not on where it would end up: "a/.." stays inside the
    // folder and is still refused. Backslashes and drive letters are refused on all platforms, so
    // a bundle is judged the same everywhere.
    for (Case c : {Case{"assets/abc", true},
                   {"manifest.json", true},
                   {"a/b/c.json", true},
                   {"", false},
                   {"/etc/passwd", false},
                   {"../up", false},
                   {"a/../../up", false},
                   {"a/..", false},
                   {"./a", false},
                   {"a//b", false},
                   {"a/", false},
                   {"a\\..\\b", false},
                   {"C:/x", false},
                   {"a\nb", false}})
        EXPECT_EQ(IsSafeEntryName(c.Name), c.Safe) << c.Name;
}

// Every truncation and every flipped byte either fails to open, fails to read, or reads back exactly what was
// written: never a crash and never wrong bytes.
TEST(BundleFile, DamagedBundlesFailCleanly) {
    BundleWriter writer;
    ASSERT_TRUE(writer.AddAsset("Art/A.mesh", "aaa", "Engine.Mesh", BytesOf(std::string(300, 'x') + "tail")));
    ASSERT_TRUE(writer.AddScene("Scenes/S.scene", SceneData()));
    Bytes good = *writer.ToBytes();
    const Bytes content = BytesOf(std::string(300, 'x') + "tail");

    // Opening may succeed on damaged bytes, so each entry the reader still lists is read too. An
    // asset must then give the original content or an error text; a scene may fail without one,
    // but must equal the original if it is read.
    auto check = [&](Bytes damaged, const std::string& what) {
        BundleReader reader;
        std::string error;
        if (!reader.OpenBytes(std::move(damaged), &error)) {
            EXPECT_FALSE(error.empty()) << what;
            return;
        }
        for (const BundleEntry& entry : reader.Entries()) {
            auto bytes = reader.Read(entry, &error);
            if (bytes)
                EXPECT_EQ(*bytes, content) << what;
            else
                EXPECT_FALSE(error.empty()) << what;
        }
        for (const BundleScene& scene : reader.Scenes()) {
            if (auto data = reader.ReadScene(scene.Path)) {
                EXPECT_EQ(*data, SceneData()) << what;
            }
        }
    };
    // Starts at size 0, the empty input, and stops one byte short of the whole bundle.
    for (size_t size = 0; size < good.size(); ++size)
        check(Bytes(good.begin(), good.begin() + static_cast<long>(size)), "cut at " + std::to_string(size));
    for (size_t at = 0; at < good.size(); ++at) {
        Bytes damaged = good;
        // XOR with a nonzero value changes the byte whatever it was, so no round tests an
        // undamaged bundle.
        damaged[at] ^= 0x5a;
        check(damaged, "flipped " + std::to_string(at));
    }
    BundleReader reader;
    EXPECT_FALSE(reader.Open("/nonexistent/bundle"));
}

TEST(BundleFile, RefusesEntriesThatWouldEscape) {
    Testing::TempFolder folder;
    std::string path = folder / "evil.bundle";
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_TRUE(zip);
    // The manifest and the zip entry agree on the name "../escape", so the entry does exist and
    // the refusal has to come from the name. The buffers are passed with a free flag of 0: libzip
    // reads them only in zip_close and does not own them, so they must live until then.
    static const std::string manifest =
        R"({"format": 1, "assets": [{"path": "A", "guid": "g", "type": "T", "file": "../escape"}], "scenes": []})";
    static const std::string body = "payload";
    zip_file_add(zip, "manifest.json", zip_source_buffer(zip, manifest.data(), manifest.size(), 0), 0);
    zip_file_add(zip, "../escape", zip_source_buffer(zip, body.data(), body.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);

    BundleReader reader;
    std::string error;
    EXPECT_FALSE(reader.Open(path, &error));
    EXPECT_NE(error.find("unsafe"), std::string::npos) << error;
}

TEST(BundleFile, LookupsFollowTheReaderThroughMovesAndReopening) {
    BundleWriter other;
    ASSERT_TRUE(other.AddAsset("Art/Pear.mesh", "9ea12", "Engine.Mesh", BytesOf("pear")));
    std::string error;
    BundleReader first;
    ASSERT_TRUE(first.OpenBytes(*SampleWriter(false).ToBytes(), &error)) << error;
    // The lookups must work in the new object after the move, not depend on the one they were
    // built in.
    BundleReader moved = std::move(first);
    ASSERT_NE(moved.FindByGuid("a991e"), nullptr);
    EXPECT_EQ(moved.FindByGuid("a991e")->Path, "Art/Apple.mesh");
    EXPECT_EQ(moved.FindByPath("Data/Settings.asset")->Guid, "5e771");

    // Opening again replaces the contents: the old GUIDs and paths must be gone, not merged with
    // the new ones.
    ASSERT_TRUE(moved.OpenBytes(*other.ToBytes(), &error)) << error;
    EXPECT_EQ(moved.FindByGuid("a991e"), nullptr);
    EXPECT_EQ(moved.FindByPath("Art/Apple.mesh"), nullptr);
    ASSERT_NE(moved.FindByGuid("9ea12"), nullptr);
    EXPECT_EQ(*moved.Read(*moved.FindByGuid("9ea12")), BytesOf("pear"));
}

TEST(BundleFile, ManifestsListingAnAssetTwiceAreRefused) {
    struct Case {
        const char* What;
        const char* Second;  // the second asset of the manifest; the first is {"A", "g1"}
        bool Opens;
    };
    // Both assets name the same file "f", and the distinct case still opens, so only the path and
    // the GUID have to be unique.
    const Case cases[] = {
        {"distinct", R"({"path": "B", "guid": "g2", "type": "T", "file": "f"})", true},
        {"path again", R"({"path": "A", "guid": "g2", "type": "T", "file": "f"})", false},
        {"guid again", R"({"path": "B", "guid": "g1", "type": "T", "file": "f"})", false},
    };
    for (const Case& c : cases) {
        Testing::TempFolder folder;
        std::string path = folder / "twice.bundle";
        int code = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_TRUE(zip);
        // This string is local to the loop body and still alive at zip_close below, which is when
        // libzip reads it.
        const std::string manifest =
            R"({"format": 1, "assets": [{"path": "A", "guid": "g1", "type": "T", "file": "f"}, )" +
            std::string(c.Second) + R"(], "scenes": []})";
        static const std::string body = "payload";
        zip_file_add(zip, "manifest.json", zip_source_buffer(zip, manifest.data(), manifest.size(), 0), 0);
        zip_file_add(zip, "f", zip_source_buffer(zip, body.data(), body.size(), 0), 0);
        ASSERT_EQ(zip_close(zip), 0);

        BundleReader reader;
        std::string error;
        EXPECT_EQ(reader.Open(path, &error), c.Opens) << c.What << ": " << error;
        if (c.Opens) {
            EXPECT_EQ(reader.FindByGuid("g2")->Path, "B");
            EXPECT_EQ(reader.FindByPath("A")->Guid, "g1");
            // "g" is only the start of both GUIDs, so a lookup must match the whole text.
            EXPECT_EQ(reader.FindByGuid("g"), nullptr);
            EXPECT_EQ(reader.FindByPath("C"), nullptr);
        } else {
            EXPECT_NE(error.find("listed twice"), std::string::npos) << c.What << ": " << error;
        }
    }
}

TEST(BundleFile, JsonNestedTooDeepIsAnErrorNotACrash) {
    Testing::TempFolder folder;
    // 30000 nested arrays, balanced so that the depth is the only thing wrong with the JSON.
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    struct Case {
        std::string Manifest;
        bool Opens;  // the manifest itself is fine, and only its scene is bad
    };
    // The first case puts the deep JSON in a scene file, the second in the manifest. A scene is
    // parsed when it is read, so the first bundle opens and fails later, while the second fails on
    // opening.
    for (const Case& c :
         {Case{R"({"format": 1, "assets": [], "scenes": [{"path": "Scenes/Deep.scene", "file": "deep.json"}]})", true},
          Case{R"({"format": 1, "assets": [], "scenes": )" + deep + "}", false}}) {
        std::string path = folder / "deep.bundle";
        int code = 0;
        // Both cases write to the same path, and ZIP_TRUNCATE drops the archive left by the first.
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_TRUE(zip);
        zip_file_add(zip, "manifest.json", zip_source_buffer(zip, c.Manifest.data(), c.Manifest.size(), 0), 0);
        zip_file_add(zip, "deep.json", zip_source_buffer(zip, deep.data(), deep.size(), 0), 0);
        ASSERT_EQ(zip_close(zip), 0);

        BundleReader reader;
        std::string error;
        ASSERT_EQ(reader.Open(path, &error), c.Opens) << error;
        if (!c.Opens) {
            EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
            continue;
        }
        EXPECT_FALSE(reader.ReadScene("Scenes/Deep.scene", &error));
        // The error names the scene, so a reader of the log can tell which one is bad.
        EXPECT_NE(error.find("scene Scenes/Deep.scene: nested deeper than"), std::string::npos) << error;
    }
}
