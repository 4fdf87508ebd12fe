/*
 * Adds a second, blue-backed camera and a private home folder to the render scene, so that tests
 * can take photos and save them without touching the user's own files. SetUp builds the scene
 * first, then the home, then the camera; TearDown removes the home before the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "animation/photo/photo_camera.h"
#include "platform/assets/bundle_file.h"
#include "platform/render/render_fixture.h"

namespace PhotoTesting {

/// The render fixture's scene, a photo camera beside its camera that frames the same 64 x 64 units, and a home
/// of the test's own whose Pictures folder receives what the gallery saves.
class PhotoTest : public Testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep parallel runs apart, and anything left under the same name
        // is cleared first.
        Home = std::filesystem::temp_directory_path() /
               ("pudlet-home-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(Home);
        std::filesystem::create_directories(Home);
        ::setenv("HOME", Home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_PICTURES_DIR");
        Engine::Node& node = Engine::Node::Create("PhotoCamera");
        node.SetPosition({SIZE / 2.0f, SIZE / 2.0f, -10.0f});
        Lens = &node.AddComponent<Engine::Camera>();
        // This is half the view's height: 32 units above and below the centre at (32, 32) give the
        // range 0 to 64.
        Lens->SetOrthographicSize(SIZE / 2.0f);
        Lens->SetNearClip(1.0f);
        Lens->SetBackgroundColor({0, 0, 1, 1});
        Photo = &node.AddComponent<KavoPhoto::PhotoCamera>();
    }
    void TearDown() override {
        std::filesystem::remove_all(Home);
        RenderTest::TearDown();
    }

    // A file that cannot be opened yields empty bytes and no error.
    static Engine::Bytes ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Engine::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path Home;
    // Both pointers refer to components owned by the PhotoCamera node and are valid only as long
    // as it lives.
    Engine::Camera* Lens = nullptr;
    KavoPhoto::PhotoCamera* Photo = nullptr;
};

}  // namespace PhotoTesting
