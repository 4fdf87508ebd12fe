/*
 * Gives rendering tests a hidden window, a camera that draws into an offscreen target, and helpers
 * to add quads and read pixels back. SetUp builds the scene's camera and TearDown closes the
 * window. A test adds its nodes, calls Frame() to draw, and only then reads the target, which
 * holds the last frame drawn.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "support/hidden_window.h"

namespace Testing {

using namespace Engine;

/// A hidden window and a 64 x 64 orthographic camera target where one world unit is one pixel.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int SIZE = 64;  // pixels

    void SetUp() override {
        OpenHiddenWindow(SIZE, SIZE);
        Target = std::make_shared<RenderTexture>(SIZE, SIZE, 24, 1);
        Node& node = Node::Create("Camera");
        node.SetTag("MainCamera");
        // Centred on the target, with half the height as the orthographic size, the camera sees x
        // and y from 0 to 64. With the clip distances below, a camera at z = -10 draws what lies
        // between z = -9 and z = 90.
        node.SetPosition({SIZE / 2.0f, SIZE / 2.0f, -10.0f});
        Cam = &node.AddComponent<Camera>();
        Cam->SetOrthographicSize(SIZE / 2.0f);
        Cam->SetNearClip(1.0f);
        Cam->SetFarClip(100.0f);
        Cam->SetBackgroundColor({0, 0, 0, 1});
        Cam->SetTargetTexture(Target);
    }
    void TearDown() override { Display::Close(); }

    static std::shared_ptr<Mesh> Quad(float width, float height, Color32 color = {}) {
        auto mesh = std::make_shared<Mesh>();
        // The corners lie around the origin, so the node's position is the middle of the quad:
        // size 10 at x = 32 covers 27 to 37.
        float w = width / 2, h = height / 2;
        mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
        mesh->SetColors({color, color, color, color});
        mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetIndices({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    /// A node at (x, y, z) drawing a quad of that size and colour with the given material.
    MeshRenderer& AddQuad(const char* name, Vector3 position, float size, Color32 color,
                          std::shared_ptr<Material> material, Node* parent = nullptr) {
        Node& node = Node::Create(name, parent);
        node.SetPosition(position);
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.SetMesh(Quad(size, size, color));
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // The step is fixed, so what moves with time does not depend on how fast the test runs.
    static void Frame() { World::Get().Frame(1.0f / 60.0f); }

    /// The target's pixel at (x, y) from the bottom left, read back from the GPU.
    Color32 Pixel(int x, int y) {
        // Reads the whole target for a single pixel; to look at many, read the image once and loop
        // over that.
        Texture2D image;
        Target->ReadPixels(image);
        return image.GetPixel(x, y);
    }

    void SavePng(const char* path) {
        Texture2D image;
        Target->ReadPixels(image);
        std::vector<uint8_t> png = image.EncodeToPng();
        // The picture is for looking at only: if the file cannot be opened nothing is written and
        // the test does not fail.
        FILE* file = std::fopen(path, "wb");
        if (file) {
            std::fwrite(png.data(), 1, png.size(), file);
            std::fclose(file);
        }
    }

    std::shared_ptr<Material> Opaque() const {
        // A new material on each call, so that changing one quad's material leaves the others
        // alone.
        return std::make_shared<Material>(Shader::Find("Kavo Kavo/Core/Vertex Color Opaque"));
    }
    std::shared_ptr<Material> Blended() const {
        return std::make_shared<Material>(Shader::Find("Kavo/Transparent Color"));
    }

    Camera* Cam = nullptr;
    std::shared_ptr<RenderTexture> Target;
};

inline const Color32 RED{255, 0, 0, 255};
inline const Color32 GREEN{0, 255, 0, 255};
inline const Color32 BLUE{0, 0, 255, 255};
// Equal to the camera's background, so it also stands for a pixel where nothing was drawn.
inline const Color32 BLACK{0, 0, 0, 255};

}  // namespace Testing

namespace Engine {
// Has to be in the namespace of Color32, where GoogleTest finds it by argument-dependent lookup.
// The casts make the channels print as numbers and not as characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace Engine
