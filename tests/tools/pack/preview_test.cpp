#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/texture.h"
#include "tools/pack/preview.h"
#include "tools/source_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path BALL = Testing::SourceFolder(__FILE__) / "fixture" / "Toys" / "Ball";

std::shared_ptr<Engine::Texture2D> Render(const fs::path& source, int width, int height) {
    fs::path png = fs::temp_directory_path() / ("pudlet-preview-" + std::to_string(::getpid()) + ".png");
    Pack::Preview(source.string(), png.string(), width, height);
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(png);
    auto image = std::make_shared<Engine::Texture2D>();
    EXPECT_TRUE(image->LoadImage(bytes));
    return image;
}

bool Near(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

const Engine::Color32 CORAL{0xF2, 0x70, 0x5B, 0xFF};
const Engine::Color32 CREAM{0xFF, 0xF4, 0xE0, 0xFF};

}  // namespace

TEST(Preview, DrawsArtUprightAndFittedOnTheBackdrop) {
    auto picture = Render(BALL / "ball.svg", 200, 200);
    const Engine::Texture2D& image = *picture;
    ASSERT_EQ(image.Width(), 200);
    // The ball fills the middle; its lighter half-disc is in its upper half (the art is y-down, pictures y-up).
    EXPECT_TRUE(Near(image.GetPixel(100, 60), CORAL));
    EXPECT_FALSE(Near(image.GetPixel(100, 120), CORAL));
    EXPECT_TRUE(Near(image.GetPixel(2, 2), CREAM));
    EXPECT_TRUE(Near(image.GetPixel(197, 197), CREAM));
}

TEST(Preview, AnimationStripHasARowPerDirectionAndAColumnPerFrame) {
    auto picture = Render(BALL / "Bounce.anim.yaml", 0, 0);
    const Engine::Texture2D& image = *picture;
    // Eight frames in two rows (right, then mirrored left); a cell is as wide as the ball and as high as its bounce.
    ASSERT_GT(image.Width(), 2 * image.Height());
    int cellWidth = image.Width() / 8, cellHeight = image.Height() / 2;
    for (int row = 0; row < 2; ++row)
        for (int column : {0, 7}) {
            int x = cellWidth * column + cellWidth / 2;
            int y = cellHeight * row + cellHeight / 2;
            EXPECT_TRUE(Near(image.GetPixel(x, y), CORAL) || Near(image.GetPixel(x, y - cellHeight / 5), CORAL))
                << row << "," << column;
        }
}
