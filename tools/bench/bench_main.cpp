// Frame costs of the engine against a bare OpenGL loop, in milliseconds per frame; then the app's own figures,
// each from a fresh run of the app.

#include <GLES3/gl3.h>

#include <algorithm>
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
// The machine may be shared: figures are medians of blocks, and the two disc loops take turns in many short blocks,
// so that a busy spell weighs on both alike and the median passes over it.
constexpr int UPDATE_BLOCKS = 25;
constexpr int UPDATE_BLOCK_FRAMES = 10;
constexpr int DISC_BLOCKS = 60;
constexpr int DISC_BLOCK_FRAMES = 4;
constexpr int DISC_BLOCK_WARM_UP_FRAMES = 1;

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

/// The middle value; sorts the values in place.
double Median(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Milliseconds a frame over `frames` frames from `first` on, counting the drawing they leave to finish.
template <class Step>
double TimeBlock(const Step& step, int first, int frames) {
    glFinish();
    auto begin = Clock::now();
    for (int f = first; f < first + frames; ++f)
        step(f);
    glFinish();
    return Milliseconds(Clock::now() - begin) / frames;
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

/// Milliseconds a frame of `count` components that each move their node, before drawing: the median of blocks.
double UpdateOnly(int count) {
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        Node& node = Node::Create("mover");
        node.AddComponent<Wanderer>().Index = i;
        nodes.push_back(&node);
    }
    World::Get().Frame(FRAME_SECONDS);
    std::vector<double> blocks;
    for (int b = 0; b < UPDATE_BLOCKS; ++b) {
        auto begin = Clock::now();
        for (int f = 0; f < UPDATE_BLOCK_FRAMES; ++f)
            World::Get().Frame(FRAME_SECONDS);
        blocks.push_back(Milliseconds(Clock::now() - begin) / UPDATE_BLOCK_FRAMES);
    }
    s_LastAllocations = AllocationsPerFrame([](int) { World::Get().Frame(FRAME_SECONDS); });
    for (Node* node : nodes)
        Node::Destroy(*node);
    World::Get().Frame(FRAME_SECONDS);
    return Median(blocks);
}

/// The engine's scene of discs: a camera, and nodes that each draw a disc and move.
void BuildDiscScene(const std::shared_ptr<Mesh>& disc) {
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
}

/// The same discs drawn by hand: moved on the CPU, sent in one buffer and drawn in one call.
class BareLoop {
public:
    explicit BareLoop(const Mesh& disc)
        : m_Program(Shader::Find("Kavo Kavo/Core/Vertex Color Opaque")->Program()),
          m_Corners(disc.Vertices()),
          m_Colors(disc.Colors()),
          m_Vertices(DISCS * m_Corners.size()) {
        std::vector<uint32_t> indices;
        for (int i = 0; i < DISCS; ++i)
            for (uint32_t index : disc.Indices())
                indices.push_back(static_cast<uint32_t>(i * m_Corners.size()) + index);
        m_IndexCount = static_cast<GLsizei>(indices.size());
        glGenVertexArrays(1, &m_Array);
        glGenBuffers(2, m_Buffers);
        glBindVertexArray(m_Array);
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
        glBindVertexArray(0);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop() {
        glDeleteBuffers(2, m_Buffers);
        glDeleteVertexArrays(1, &m_Array);
    }

    void Frame(int frame) {
        for (int i = 0; i < DISCS; ++i) {
            Vector3 at = DiscPosition(i, frame);
            for (size_t k = 0; k < m_Corners.size(); ++k) {
                const Color32& c = m_Colors[k];
                m_Vertices[i * m_Corners.size() + k] = {
                    m_Corners[k].x + at.x, m_Corners[k].y + at.y, 0, {c.r, c.g, c.b, 255}, 0, 0};
            }
        }
        // The engine's frames share the context: set all that this draw depends on, every frame.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, WIDTH, HEIGHT);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
        glUseProgram(m_Program);
        const float projection[16] = {2.0f / WIDTH, 0, 0, 0, 0, 2.0f / HEIGHT, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        glUniformMatrix4fv(glGetUniformLocation(m_Program, "u_ModelViewProjection"), 1, GL_FALSE, projection);
        glUniform4f(glGetUniformLocation(m_Program, "_Color"), 1, 1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindVertexArray(m_Array);
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)), m_Vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, m_IndexCount, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }

private:
    struct Vertex {
        float x, y, z;
        uint8_t rgba[4];
        float u, v;
    };

    GLuint m_Program;
    const std::vector<Vector3>& m_Corners;
    const std::vector<Color32>& m_Colors;
    std::vector<Vertex> m_Vertices;
    GLuint m_Array = 0;
    GLuint m_Buffers[2] = {};
    GLsizei m_IndexCount = 0;
};

struct DiscFigures {
    double Bare = 0;                     // median milliseconds a frame
    double Engine = 0;                   // median milliseconds a frame
    double LowRatio = 0, HighRatio = 0;  // engine over bare: the quartiles of the block pairs
    double EngineAllocations = 0;        // a frame, once warm
};

/// Times bare and engine frames in alternating blocks of one run; each block pair starts with the other kind.
DiscFigures CompareDiscs(const std::shared_ptr<Mesh>& disc) {
    BareLoop bare(*disc);
    BuildDiscScene(disc);
    auto engineFrame = [](int) { World::Get().Frame(FRAME_SECONDS); };
    auto bareFrame = [&bare](int frame) { bare.Frame(frame); };
    for (int f = 0; f < WARM_UP_FRAMES; ++f) {
        engineFrame(f);
        bareFrame(f);
    }
    std::vector<double> bareBlocks, engineBlocks, ratios;
    int frame = WARM_UP_FRAMES;
    for (int b = 0; b < DISC_BLOCKS; ++b) {
        double bareMs = 0, engineMs = 0;
        for (int turn = 0; turn < 2; ++turn) {
            bool bareTurn = (turn == 0) == (b % 2 == 0);
            for (int f = 0; f < DISC_BLOCK_WARM_UP_FRAMES; ++f, ++frame)
                bareTurn ? bareFrame(frame) : engineFrame(frame);
            double ms = bareTurn ? TimeBlock(bareFrame, frame, DISC_BLOCK_FRAMES)
                                 : TimeBlock(engineFrame, frame, DISC_BLOCK_FRAMES);
            frame += DISC_BLOCK_FRAMES;
            (bareTurn ? bareMs : engineMs) = ms;
        }
        bareBlocks.push_back(bareMs);
        engineBlocks.push_back(engineMs);
        ratios.push_back(engineMs / bareMs);
    }
    DiscFigures figures;
    figures.Bare = Median(bareBlocks);
    figures.Engine = Median(engineBlocks);
    std::sort(ratios.begin(), ratios.end());
    figures.LowRatio = ratios[ratios.size() / 4];
    figures.HighRatio = ratios[ratios.size() * 3 / 4];
    figures.EngineAllocations = AllocationsPerFrame(engineFrame);
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    // The figures are those of the software renderer in a window that nobody sees, on any machine.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (int exit = Bench::RunChildPart(argc, argv); exit >= 0)
        return exit;
    // The cost of one update as the scene outgrows the caches: flat is linear.
    const int counts[] = {1000, 10000, 30000, 100000, 300000};
    double perFrame[std::size(counts)] = {};
    double allocations[std::size(counts)] = {};
    for (size_t i = 0; i < std::size(counts); ++i) {
        perFrame[i] = UpdateOnly(counts[i]);
        allocations[i] = s_LastAllocations;
    }
    double moveTen = perFrame[1], moveHundred = perFrame[3];
    std::printf(
        "10,000 components moving their nodes: %.3f ms per frame (100,000: %.3f ms, %.1f times), %.1f allocations a "
        "frame (100,000: %.1f)\n",
        moveTen, moveHundred, moveHundred / moveTen, allocations[1], allocations[3]);
    std::printf("  one update, by count:");
    for (size_t i = 0; i < std::size(counts); ++i)
        std::printf(" %d: %.1f ns", counts[i], perFrame[i] * 1e6 / counts[i]);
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
    DiscFigures discs = CompareDiscs(Disc());
    std::printf("1,000 discs, bare OpenGL loop: %.3f ms per frame (median of %d blocks)\n", discs.Bare, DISC_BLOCKS);
    std::printf(
        "1,000 discs, engine frame:     %.3f ms per frame (%.2f times the bare loop; block pairs %.2f to %.2f between "
        "quartiles), "
        "%.1f allocations a frame\n",
        discs.Engine, discs.Engine / discs.Bare, discs.LowRatio, discs.HighRatio, discs.EngineAllocations);
    Display::Close();
    return Bench::PrintAppFigures() ? 0 : 1;
}
