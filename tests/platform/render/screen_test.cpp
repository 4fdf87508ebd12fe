/*
 * Covers reading the window back, loading and saving material data, and decoding packed assets.
 * ScreenTest opens a hidden window for each sample count and draws one quad, which is read back
 * directly and then overwritten by a blit. For materials, TestContext stands in for the scene
 * loader: it resolves references by name and gathers failures, so a record can be read, written
 * and read again. The asset test encodes small objects and expects the readers to return equal
 * ones, or a reason when the bytes are damaged.
 */
#include <fstream>
#include <iterator>

#include "platform/assets/asset_readers.h"
#include "platform/render/font.h"
#include "platform/render/render_fixture.h"
#include "platform/scene/schema.h"

using namespace Testing;

namespace {

/// A window opened with or without multisampling, and a camera drawing straight into it.
class ScreenTest : public ::testing::TestWithParam<int> {
protected:
    static constexpr int SIZE = 64;  // pixels

    void SetUp() override {
        OpenHiddenWindow(SIZE, SIZE, GetParam());
        Node& node = Node::Create("Camera");
        // Centred on (32, 32) with a half height of 32, the view spans 0 to 64 on both axes, so
        // world positions equal pixel positions. The z of -10 puts the camera in front of quads at
        // z 0.
        node.SetPosition({SIZE / 2.0f, SIZE / 2.0f, -10.0f});
        Cam = &node.AddComponent<Camera>();
        Cam->SetOrthographicSize(SIZE / 2.0f);
        Cam->SetBackgroundColor({0, 0, 1, 1});
    }
    void TearDown() override { Display::Close(); }

    // Set in SetUp to the component on the camera's node; the fixture does not free it.
    Camera* Cam = nullptr;
};

}  // namespace

TEST_P(ScreenTest, ReadsBackWhatWasDrawnIntoTheWindow) {
    Node& node = Node::Create("quad");
    // With corners 8 units out, the quad covers x 8 to 24 and y 40 to 56. An upside-down read
    // would find blue at (16, 48), so the check also fixes the row order.
    node.SetPosition({16, 48, 0});
    auto& renderer = node.AddComponent<MeshRenderer>();
    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-8, -8, 0}, {8, -8, 0}, {8, 8, 0}, {-8, 8, 0}});
    quad->SetColors(std::vector<Color32>(4, RED));
    quad->SetIndices({0, 1, 2, 0, 2, 3});
    renderer.SetMesh(quad);
    renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Kavo Kavo/Core/Vertex Color Opaque")));
    // A multisampled target of our own, shown in the window through a blit rather than a resolve into it.
    auto offscreen = std::make_shared<RenderTexture>(SIZE, SIZE, 24, 4);
    World::Get().Frame(1.0f / 60.0f);
    // A null source stands for plain white, not for the window's content: the window still reads
    // red after this call, and white once the offscreen target is blitted to it.
    Graphics::Blit(nullptr, offscreen.get());
    Texture2D image;
    ASSERT_TRUE(Graphics::ReadScreen(image));
    EXPECT_EQ(image.Width(), SIZE);
    EXPECT_EQ(image.GetPixel(16, 48), RED);
    EXPECT_EQ(image.GetPixel(48, 16), BLUE);
    // Here null is the destination and means the window. Its pixel at (16, 48) was red just
    // before, so white proves that the blit arrived.
    Graphics::Blit(offscreen.get(), nullptr);
    ASSERT_TRUE(Graphics::ReadScreen(image));
    EXPECT_EQ(image.GetPixel(16, 48), (Color32{255, 255, 255, 255}));
    Display::Present();
}

// Runs the test once without multisampling and once with 4 samples, since the read has to work on
// both kinds of window.
INSTANTIATE_TEST_SUITE_P(Samples, ScreenTest, ::testing::Values(0, 4));

// Relies on no window being open, which ScreenTest ensures by closing its own in TearDown. A
// failed read must leave the image at its old width of 2.
TEST(ScreenReadTest, FailsWithoutAWindow) {
    Texture2D image(2, 2);
    EXPECT_FALSE(Graphics::ReadScreen(image));
    EXPECT_EQ(image.Width(), 2);
}

namespace {

/// Finds textures by name, as a scene's loader would.
class TestContext : public LoadContext {
public:
    // Kept as a member so that tests can compare pointers and see that this very texture was
    // found.
    std::shared_ptr<Texture2D> Known = Named(std::make_shared<Texture2D>(1, 1));
    static std::shared_ptr<Texture2D> Named(std::shared_ptr<Texture2D> t) {
        t->SetName("dots");
        return t;
    }
    std::vector<std::string> Failures;
    Object* FindObject(const Data&, const TypeInfo*) override { return nullptr; }
    // Anything but a string finds nothing; "dots" gives the known texture, and any other name goes
    // to the shader lookup. The requested type is not looked at.
    std::shared_ptr<Object> FindAsset(const Data& reference, std::type_index) override {
        if (!reference.IsString())
            return nullptr;
        if (reference.AsString() == "dots")
            return Known;
        return Shader::Find(reference.AsString());
    }
    // Gathers the message and returns, so reading goes on with the next field.
    void Fail(std::string_view field, std::string_view why) override {
        Failures.push_back(std::string(field) + ": " + std::string(why));
    }
};

}  // namespace

TEST(MaterialDataTest, PropertiesAndBlendingAreStoredFields) {
    std::optional<Data> data = Data::ParseJson(R"({"Blending": "Additive", "Properties": {
        "_Color": [1, 0, 0, 0.5], "_Ref": 2, "_StencilComp": 3, "_MainTex": "dots", "_Bad": true}})");
    ASSERT_TRUE(data);
    Material material;
    TestContext context;
    Detail::ReadRecord(*TypeRegistry::Find<Material>(), &material, *data, context);
    EXPECT_EQ(material.GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(material.GetFloat("_Ref"), 2);
    // The number 3 stored under "_StencilComp" is read back here as the enum value Equal.
    EXPECT_EQ(material.GetStencilCompare(), StencilCompare::Equal);
    EXPECT_EQ(material.MainTexture(), context.Known);
    EXPECT_EQ(material.Blending(), BlendMode::Additive);
    ASSERT_EQ(context.Failures.size(), 1u);  // "_Bad" is reported, the rest loads
    // Emptied so that the check after the second read sees only that read's failures.
    context.Failures.clear();
    // Written back and read again, the values survive.
    Data written;
    Detail::WriteRecord(*TypeRegistry::Find<Material>(), &material, written);
    Material again;
    Detail::ReadRecord(*TypeRegistry::Find<Material>(), &again, written, context);
    EXPECT_EQ(again.GetColor(), material.GetColor());
    EXPECT_EQ(again.GetFloat("_StencilComp"), 3);
    EXPECT_EQ(again.Blending(), BlendMode::Additive);
    EXPECT_EQ(again.MainTexture(), context.Known);
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(context.Failures.empty()) << context.Failures.front();
    // Without a stored blending, the shader decides.
    EXPECT_EQ(Material(Shader::Find("Kavo Kavo/Core/Vertex Color Opaque")).Blending(), BlendMode::Off);
}

TEST(AssetReadersTest, TexturesMeshesAndFontsReadFromPackedBytes) {
    Texture2D image(3, 2);
    // The far corner of a 3 by 2 image: swapped axes or flipped rows would move the red pixel.
    image.SetPixel(2, 1, RED);
    std::string error;
    auto texture =
        std::dynamic_pointer_cast<Texture2D>(AssetReaders::Read("Engine.Texture2D", image.EncodeToPng(), error));
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->GetPixel(2, 1), RED);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetIndices({0, 1, 2});
    auto read = std::dynamic_pointer_cast<Mesh>(AssetReaders::Read("Engine.Mesh", mesh->Encode(), error));
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Vertices(), mesh->Vertices());
    // Needs this font installed on the system. Without it the stream yields no bytes and the font
    // check below fails.
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    Bytes fontBytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto font = std::dynamic_pointer_cast<Font>(AssetReaders::Read("Engine.Font", fontBytes, error));
    ASSERT_TRUE(font) << error;
    EXPECT_TRUE(font->HasCharacter(U'ß'));
    // Damaged bytes give no asset and a reason.
    for (const char* type : {"Engine.Texture2D", "Engine.Mesh", "Engine.Font"}) {
        // Cleared for each type, so that a reason left by the one before cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(AssetReaders::Read(type, Bytes{1, 2, 3}, error)) << type;
        EXPECT_FALSE(error.empty()) << type;
    }
}
