// Frame costs of the engine against a bare OpenGL loop, in milliseconds per frame; then the app's own figures,
// each from a fresh run of the app.

#include <GLES3/gl3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/app_figures.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

using namespace Engine;

// Every heap allocation of the run is counted, so that steady frames can show they make none.
namespace {
std::atomic<long> s_Allocations{0};
}

void* operator new(std::size_t size) {
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
// The scene's slabs take their chunks aligned: those count too.
void* operator new(std::size_t size, std::align_val_t alignment) {
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    size_t align = static_cast<size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace {

struct FrameCost {
    double Milliseconds = 0;
    double AllocationsPerFrame = 0;
};

constexpr int WIDTH = 1136;  // pixels
constexpr int HEIGHT = 640;  // pixels
constexpr int DISCS = 1000;
constexpr int CORNERS = 32;
constexpr float RADIUS = 20.0f;  // pixels
constexpr int WARM_UP_FRAMES = 20;
constexpr int TIMED_FRAMES = 200;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

double s_LastAllocations = 0;  // allocations per frame of the last update-only run

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// Where disc i is at frame t: each wanders on its own small circle.
Vector3 DiscPosition(int i, int frame) {
    float phase = static_cast<float>(i) * 0.37f + static_cast<float>(frame) * 0.05f;
    float x = static_cast<float>((i * 97) % WIDTH);
    float y = static_cast<float>((i * 61) % HEIGHT);
    return {x + 30.0f * std::cos(phase), y + 30.0f * std::sin(phase), 0.0f};
}

/// Moves its node along DiscPosition every frame.
class Wanderer final : public Component {
public:
    static void Describe(Schema<Wanderer>& schema) { schema.Base<Component>(); }
    int Index = 0;

private:
    void OnUpdate() override { GetNode().SetLocalPosition(DiscPosition(Index, ++m_Frame)); }
    int m_Frame = 0;
};

ENGINE_REGISTER(Wanderer, "Bench.Wanderer");

std::shared_ptr<Mesh> Disc() {
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<Color32> colors{{255, 255, 255, 255}};
    std::vector<uint32_t> indices;
    for (int k = 0; k < CORNERS; ++k) {
        float angle = 2.0f * 3.14159265f * static_cast<float>(k) / CORNERS;
        vertices.push_back({RADIUS * std::cos(angle), RADIUS * std::sin(angle), 0});
        colors.push_back({static_cast<uint8_t>(128 + k * 4), 80, 200, 255});
        indices.insert(indices.end(), {0u, 1u + k, 1u + (k + 1) % CORNERS});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

template <class Step>
double TimeFrames(const Step& step) {
    for (int f = 0; f < WARM_UP_FRAMES; ++f)
        step(f);
    glFinish();
    auto begin = Clock::now();
    for (int f = 0; f < TIMED_FRAMES; ++f)
        step(f);
    glFinish();
    return Milliseconds(Clock::now() - begin) / TIMED_FRAMES;
}

/// Heap allocations a frame makes once warm.
template <class Step>
double AllocationsPerFrame(const Step& step) {
    for (int f = 0; f < WARM_UP_FRAMES; ++f)
        step(f);
    long before = s_Allocations.load();
    for (int f = 0; f < TIMED_FRAMES; ++f)
        step(WARM_UP_FRAMES + f);
    return static_cast<double>(s_Allocations.load() - before) / TIMED_FRAMES;
}

double UpdateOnly(int count) {
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        Node& node = Node::Create("mover");
        node.AddComponent<Wanderer>().Index = i;
        nodes.push_back(&node);
    }
    World::Get().Frame(FRAME_SECONDS);
    auto begin = Clock::now();
    for (int f = 0; f < TIMED_FRAMES; ++f)
        World::Get().Frame(FRAME_SECONDS);
    double ms = Milliseconds(Clock::now() - begin) / TIMED_FRAMES;
    s_LastAllocations = AllocationsPerFrame([](int) { World::Get().Frame(FRAME_SECONDS); });
    for (Node* node : nodes)
        Node::Destroy(*node);
    World::Get().Frame(FRAME_SECONDS);
    return ms;
}

double EngineFrames(const std::shared_ptr<Mesh>& disc) {
    Node& cameraNode = Node::Create("Camera");
    cameraNode.SetPosition({WIDTH / 2.0f, HEIGHT / 2.0f, -10.0f});
    auto& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographicSize(HEIGHT / 2.0f);
    camera.SetNearClip(1);
    camera.SetFarClip(100);
    auto material = std::make_shared<Material>(Shader::Find("Kavo Kavo/Core/Vertex Color Opaque"));
    for (int i = 0; i < DISCS; ++i) {
        Node& node = Node::Create("disc");
        node.SetPosition(DiscPosition(i, 0));
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.SetMesh(disc);
        renderer.SetSharedMaterial(material);
        node.AddComponent<Wanderer>().Index = i;
    }
    double ms = TimeFrames([](int) { World::Get().Frame(FRAME_SECONDS); });
    s_LastAllocations = AllocationsPerFrame([](int) { World::Get().Frame(FRAME_SECONDS); });
    return ms;
}

double BareFrames(const Mesh& disc) {
    GLuint program = Shader::Find("Kavo Kavo/Core/Vertex Color Opaque")->Program();
    struct Vertex {
        float x, y, z;
        uint8_t rgba[4];
        float u, v;
    };
    std::vector<Vertex> vertices(DISCS * disc.Vertices().size());
    std::vector<uint32_t> indices;
    for (int i = 0; i < DISCS; ++i)
        for (uint32_t index : disc.Indices())
            indices.push_back(static_cast<uint32_t>(i * disc.Vertices().size()) + index);
    GLuint array = 0, buffers[2] = {};
    glGenVertexArrays(1, &array);
    glGenBuffers(2, buffers);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glUseProgram(program);
    float projection[16] = {2.0f / WIDTH, 0, 0, 0, 0, 2.0f / HEIGHT, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program, "u_ModelViewProjection"), 1, GL_FALSE, projection);
    glUniform4f(glGetUniformLocation(program, "_Color"), 1, 1, 1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, WIDTH, HEIGHT);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    const auto& corners = disc.Vertices();
    const auto& colors = disc.Colors();
    return TimeFrames([&](int frame) {
        // The same motion as the engine's nodes, moved on the CPU and sent in one buffer.
        for (int i = 0; i < DISCS; ++i) {
            Vector3 at = DiscPosition(i, frame);
            for (size_t k = 0; k < corners.size(); ++k) {
                Vertex& v = vertices[i * corners.size() + k];
                v = {corners[k].x + at.x, corners[k].y + at.y, 0, {colors[k].r, colors[k].g, colors[k].b, 255}, 0, 0};
            }
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // The figures are those of the software renderer in a window that nobody sees, on any machine.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (int exit = Bench::RunChildPart(argc, argv); exit >= 0)
        return exit;
    double moveTen = UpdateOnly(10000);
    double moveTenAllocations = s_LastAllocations;
    double moveHundred = UpdateOnly(100000);
    double moveHundredAllocations = s_LastAllocations;
    std::printf(
        "10,000 components moving their nodes: %.3f ms per frame (100,000: %.3f ms, %.1f times), %.1f allocations a "
        "frame (100,000: %.1f)\n",
        moveTen, moveHundred, moveHundred / moveTen, moveTenAllocations, moveHundredAllocations);
    // The cost of one update as the scene outgrows the caches: flat is linear.
    std::printf("  one update, by count:");
    for (int count : {1000, 10000, 30000, 100000, 300000})
        std::printf(" %d: %.1f ns", count, UpdateOnly(count) * 1e6 / count);
    std::printf("\n");

    DisplayOptions options;
    options.Width = WIDTH;
    options.Height = HEIGHT;
    options.Samples = 0;
    options.Resizable = false;
    std::string error;
    if (!Display::Open(options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto disc = Disc();
    double bare = BareFrames(*disc);
    double engine = EngineFrames(disc);
    std::printf("1,000 discs, bare OpenGL loop: %.3f ms per frame\n", bare);
    std::printf(
        "1,000 discs, engine frame:     %.3f ms per frame (%.2f times the bare loop), %.1f allocations a frame\n",
        engine, engine / bare, s_LastAllocations);
    Display::Close();
    return Bench::PrintAppFigures() ? 0 : 1;
}
