// Renders a board of UI shapes at a 4:3 and a 20:9 screen and checks that the corner shapes land in the
// corners. Each shape is a small world-space canvas of its own, so that its node can be aligned; the pictures are
// written beside the test binary for people to look at.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/scene_fixture.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

using namespace Engine;

namespace {

// Builds the JSON of one shape. Extents are half of w and h because they are measured from the
// centre, and with UseRendererBounds off Align goes by these numbers and not by what is drawn. The
// extra text goes inside the graphic's fields and must begin with a comma.
std::string Shape(const std::string& name, const std::string& type, const std::string& align, float w, float h,
                  const std::string& color, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Engine.RectTransform", "fields": {"SizeDelta": [)" +
           std::to_string(w) + "," + std::to_string(h) + R"(]}}, {"type": "Engine.Canvas", "fields": {"RenderMode": 2,
        "WorldCamera": {"ref": "Board/Camera", "type": "Engine.Camera"}}}, {"type": "KavoUI.)" +
           type + R"(", "fields": {"m_Type": 1, "Color": ")" + color + R"(")" + extra +
           R"(}}, {"type": "KavoLayout.Align", "fields": {"m_Mode": ")" + align +
           R"(", "UseRendererBounds": false, "Extents": [)" + std::to_string(w / 2) + "," + std::to_string(h / 2) +
           R"(], "m_Padding": [24, 24]}}]})";
}

// The canvases refer to the camera by the path Board/Camera, so renaming either node breaks that
// link.
const std::string BOARD =
    R"({"nodes": [{"name": "Board", "components": [{"type": "KavoLayout.Artboard", "fields": {
    "BackgroundColor": "#FFF4E0"}}], "children": [
    {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Engine.Camera", "fields": {"NearClip": 1}}]},
    )" +
    Shape("Home", "EllipseGraphic", "TopLeft", 120, 120, "#F2705B") + "," +
    Shape("Menu", "RectangleGraphic", "TopRight", 120, 120, "#2FA9B8", R"(, "m_Radius": 28)") + "," +
    Shape("Play", "CapsuleGraphic", "BottomCenter", 320, 110, "#F9B535") + "," +
    Shape("Card", "RectangleGraphic", "MiddleCenter", 380, 220, "#8E63B0", R"(, "m_Radius": 40)") + "]}]}";

// Pixels lie row by row from the bottom up, so (0, 0) is the bottom-left one.
Color32 PixelAt(const Texture2D& picture, const std::vector<Color32>& pixels, int x, int y) {
    return pixels[static_cast<size_t>(y * picture.Width() + x)];
}

}  // namespace

TEST(ArtboardScreenshot, CornerShapesStayInTheCornersAt4By3And20By9) {
    struct Case {
        int width, height;
        const char* file;
    };
    DisplayOptions options;
    options.Hidden = true;
    std::string error;
    // Without a display there is nothing to draw on, so the test is skipped with the reason
    // instead of failing.
    if (!Display::Open(options, &error))
        GTEST_SKIP() << error;
    Graphics::Install();
    for (Case c : {Case{1024, 768, "artboard_4x3.png"}, Case{1200, 540, "artboard_20x9.png"}}) {
        // Both sizes are set before the board loads, since its layout depends on the shape of the
        // screen.
        Display::SetPixelSize(Vector2Int(c.width, c.height));
        Device::SetScreenSize(Vector2Int(c.width, c.height));
        Node& board = FoundationTesting::LoadScene(BOARD, "Board");
        Camera& camera = *board.Find("Camera")->GetComponent<Camera>();
        auto target = std::make_shared<RenderTexture>(c.width, c.height);
        camera.SetTargetTexture(target);
        FoundationTesting::Frame();
        Graphics::RenderFrame();
        Texture2D picture(c.width, c.height);
        target->ReadPixels(picture);
        // The picture is written before the checks, so a failed comparison still leaves it to look
        // at.
        std::vector<uint8_t> png = picture.EncodeToPng();
        std::ofstream(c.file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        const std::vector<Color32>& pixels = picture.Pixels();
        // The board is 640 units high on either screen, so one unit is 1.2 pixels at 768 and
        // 0.84375 at 540. The inset of 84 units, 24 of padding plus half of 120, then comes to 100
        // and 70 pixels after truncation.
        float perUnit = static_cast<float>(c.height) / 640.0f;
        int inset = static_cast<int>((24 + 60) * perUnit);
        // The home disc's centre, 84 board units in from the visible top-left corner (rows counted from the bottom).
        EXPECT_EQ(PixelAt(picture, pixels, inset, c.height - 1 - inset),
                  Color32::From(Color(0.949f, 0.439f, 0.357f, 1)))
            << c.file;
        // Red of the menu's #2FA9B8, read at its centre and so clear of the rounded corners.
        EXPECT_EQ(PixelAt(picture, pixels, c.width - 1 - inset, c.height - 1 - inset).r, 0x2F) << c.file;
        EXPECT_EQ(PixelAt(picture, pixels, 2, 2).r, 0xFF) << c.file;  // the cream board
        Node::DestroyImmediate(board);
    }
    Display::Close();
}
