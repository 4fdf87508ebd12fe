// Pond waves: a phase that runs on every frame and reaches the water's material, and a picture of the water.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "playset/pieces/props/water/pond_wave.h"
#include "playset/props/props_fixture.h"

using KavoPlayset::Spots::Water::PondWave;
using KavoPlayset::Spots::Water::PondWaveDriver;
using namespace PropTesting;

namespace {

/// A quad from (x0, y0) to (x1, y1) with UVs over the unit square, in one colour.
std::shared_ptr<Engine::Mesh> Quad(float x0, float y0, float x1, float y1, Engine::Color32 color) {
    // Corners run counter-clockwise from the bottom left, and the UVs follow the same order, so v
    // is 1 along the top edge. The two triangles share the diagonal from corner 0 to corner 2.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors(std::vector<Engine::Color32>(4, color));
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

// Makes a sheet of water 20 units wide and 5 high with its top edge at the node's origin.
// Amplitude and wavelength are fractions of that size: 0.1 * 5 = 0.5 units of height and 0.25 * 20
// = 5 units per wave. The shader is a parameter so that a material without the wave's values can
// be tried as well.
PondWave& MakeWater(const std::string& shader, float velocity, Engine::Node* parent = nullptr) {
    Engine::Node& node = Engine::Node::Create("Water", parent);
    auto& renderer = node.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(Quad(-10.0f, -5.0f, 10.0f, 0.0f, Engine::Color32{47, 169, 184, 255}));
    renderer.SetSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find(shader)));
    PondWave& wave = node.AddComponent<PondWave>();
    wave.SetVelocity(velocity);
    wave.SetAmplitude(0.1f);
    wave.SetWavelength(0.25f);
    return wave;
}

}  // namespace

// UpdateWave is called by hand, so neither a driver nor a spot manager is needed and the velocity
// is simply the phase gained per call: 50 * 0.01 = 0.5, and -0.5 for the opposite sign.
TEST(PondWave, ThePhaseRunsOnAndWrapsKeepingItsSign) {
    struct Case {
        float Velocity;
        float After50;
    };
    for (Case c : {Case{0.01f, 0.5f}, Case{-0.01f, -0.5f}}) {
        PondWave& wave = MakeWater("Kavo/Water Wave", c.Velocity);
        for (int i = 0; i < 50; ++i)
            wave.UpdateWave();
        EXPECT_NEAR(wave.Phase(), c.After50, 1e-4f);
        for (int i = 0; i < 50; ++i)
            wave.UpdateWave();
        // After 100 calls the rounded sum may have just wrapped or may stop just short of it, so
        // 0.00001 and 0.99999 both have to count as close to a whole turn.
        float distanceToWhole = std::min(std::abs(wave.Phase()), 1.0f - std::abs(wave.Phase()));
        EXPECT_LT(distanceToWhole, 1e-4f) << "wraps every 100 frames, up to rounding";
        EXPECT_LT(std::abs(wave.Phase()), 1.0f);
    }
}

TEST(PondWave, TheDriverFeedsTheMaterialAndAMaterialWithoutTheValuesGetsNone) {
    MakeSpotManager();
    Engine::Node& pond = Engine::Node::Create("Pond");
    PondWave& water = MakeWater("Kavo/Water Wave", 0.25f, &pond);
    PondWave& plain = MakeWater("Engine/Default", 0.25f, &pond);
    // Sits on the parent and serves both waters below it, so a single frame tests the two
    // materials side by side.
    pond.AddComponent<PondWaveDriver>();
    Step();
    EXPECT_TRUE(water.IsEnabled());
    // The default shader lacks the three wave values, so this wave is disabled and writes nothing
    // to its renderer's block.
    EXPECT_FALSE(plain.IsEnabled());
    const Engine::MaterialPropertyBlock& block = water.Renderer()->PropertyBlock();
    EXPECT_FLOAT_EQ(block.GetFloat("_Phase"), 0.25f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Amplitude"), 0.1f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Wavelength"), 0.25f);
    const Engine::MaterialPropertyBlock& none = plain.Renderer()->PropertyBlock();
    EXPECT_FALSE(none.Has("_Phase") || none.Has("_Amplitude") || none.Has("_Wavelength"));
    EXPECT_FLOAT_EQ(plain.Phase(), 0.25f);  // the phase still runs
}

TEST(PondWave, TheWaterDrawsATravellingSurface) {
    Engine::DisplayOptions options;
    options.Hidden = true;
    std::string error;
    // Drawing needs a display; where none can be opened the test is skipped with the reason rather
    // than failed.
    if (!Engine::Display::Open(options, &error))
        GTEST_SKIP() << error;
    Engine::Graphics::Install();
    constexpr int WIDTH = 640;
    constexpr int HEIGHT = 360;
    Engine::Display::SetPixelSize({WIDTH, HEIGHT});
    Engine::Device::SetScreenSize(Engine::Vector2Int{WIDTH, HEIGHT});
    Engine::Node& cameraNode = Engine::Node::Create("Camera");
    cameraNode.SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraNode.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(3.0f);
    camera.SetBackgroundColor(Engine::Color(0.839f, 0.925f, 0.941f, 1.0f));  // mist
    auto target = std::make_shared<Engine::RenderTexture>(WIDTH, HEIGHT);
    // The camera draws into a texture of its own, from which the pixels are read back after each
    // frame.
    camera.SetTargetTexture(target);
    // No wave driver is added and the velocity is 0, so the phase changes only through SetPhase
    // and reaches the material only through ApplyProperties.
    PondWave& water = MakeWater("Kavo/Water Wave", 0.0f);
    water.GetNode().SetPosition({0.0f, 0.5f, 1.0f});
    // Renders one frame, writes it to a PNG for people to look at and returns its pixels, which
    // are what the checks use.
    auto shoot = [&](const char* file) {
        Step();
        Engine::Graphics::RenderFrame();
        Engine::Texture2D picture(WIDTH, HEIGHT);
        target->ReadPixels(picture);
        std::vector<uint8_t> png = picture.EncodeToPng();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return picture.Pixels();
    };
    // The surface spans half a unit of the water's five, a wave every quarter of its width.
    water.SetPhase(0.0f);
    water.ApplyProperties();
    std::vector<Engine::Color32> before = shoot("pond_wave_0.png");
    // The phase wraps at 1, so 0.5 is half a cycle away from the first picture, as far apart as
    // two phases can be.
    water.SetPhase(0.5f);
    water.ApplyProperties();
    std::vector<Engine::Color32> after = shoot("pond_wave_half.png");
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == after[i]))
            ++changed;
    // Asks for more than 2560 differing pixels, an average of over four in each column, so a few
    // stray pixels are not enough to pass.
    EXPECT_GT(changed, WIDTH * 4);  // the surface line moved along
    // Pixels are stored row by row from the bottom: (320, 20) is at 20 * 640 + 320 = 13120, low in
    // the picture and therefore in the water. The sky's red is about 0.839 * 255 = 214, the
    // water's 47, so 200 tells them apart.
    auto at = [&](const std::vector<Engine::Color32>& pixels, int x, int y) { return pixels[y * WIDTH + x]; };
    EXPECT_EQ(at(before, WIDTH / 2, 20).b, 184);           // deep water below the surface
    EXPECT_GT(at(before, WIDTH / 2, HEIGHT - 20).r, 200);  // mist sky above it
}
