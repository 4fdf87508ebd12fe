/*
 * Bakes one art source in memory and draws its frames as a grid into a single PNG. The source
 * becomes a Strip of decoded meshes, whose joint bounds set the cell size and, when no size is
 * given, the image size. A hidden display is then opened, one node is placed for each mesh, and an
 * orthographic camera renders to an off-screen texture that is read back and encoded. Baking comes
 * before the display is opened, so a source that fails to bake or draws nothing throws without a
 * window having been made.
 */
#include "tools/pack/preview.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "tools/pack/animation_baker.h"
#include "tools/pack/hash.h"
#include "tools/pack/mesh_set_baker.h"
#include "tools/pack/yaml_data.h"

namespace fs = std::filesystem;

namespace Pack {

namespace {

constexpr int CELL_PIXELS = 320;                           // height of one frame when no size is given
constexpr int MAX_STRIP_FRAMES = 12;                       // frames beyond this are sampled evenly
constexpr float CELL_MARGIN = 1.1f;                        // room round each frame, as a factor of its size
constexpr int PREVIEW_SAMPLES = 4;                         // multisampling, so edges look as they will in the app
constexpr float CAMERA_DISTANCE = 10;                      // world units in front of the art
const Engine::Color BACKDROP{1.0f, 0.957f, 0.878f, 1.0f};  // cream, the palette's calmest wall colour
const Engine::Color BLACK{0, 0, 0, 1}, WHITE{1, 1, 1, 1};

/// Rows of frames, each frame a list of layer meshes.
using Strip = std::vector<std::vector<std::vector<std::shared_ptr<Engine::Mesh>>>>;

std::shared_ptr<Engine::Mesh> Decode(const Bytes& bytes) {
    std::string error;
    auto mesh = Engine::Mesh::Decode(bytes, &error);
    if (!mesh)
        throw std::runtime_error("cannot read a baked mesh: " + error);
    return mesh;
}

// Picks the baker by the file's ending: .svg gives one row with one frame of one layer,
// .meshset.yaml one row, and anything else is read as an animation file with a row for each mesh
// animation baked from it.
Strip BakeStrip(const std::string& source) {
    std::string display = fs::path(source).filename().string();
    if (source.ends_with(".svg"))
        return {{{Decode(BakeArt(source, display, display, GuidForPath(display)).bytes)}}};
    BakeContext context;
    fs::path folder = fs::path(source).parent_path();
    // References in the source are looked up relative to its own folder, and the relative text
    // itself serves as the asset path.
    context.resolve = [&](const std::string& relative, int, const std::string&) {
        return SourceRef{(folder / relative).string(), relative};
    };
    // A sound contributes just a guid made from its path; this callback doesn't open the sound
    // file.
    context.soundGuid = [](const SourceRef& sound, int, const std::string&) { return GuidForPath(sound.assetPath); };
    std::vector<std::string> inputs;
    bool meshSet = source.ends_with(".meshset.yaml");
    std::vector<PackedAsset> assets =
        meshSet ? BakeMeshSet(ReadYamlFile(source, display), display, "Preview/" + display,
                              GuidForPath("Preview/" + display), context, inputs)
                : BakeAnimation(ReadYamlFile(source, display), display, "Preview/" + display, context, inputs);
    // The map points into `assets`, so that vector must not grow or move while `meshOf` is in use.
    // A reference to a guid outside this bake makes `at` throw.
    std::map<std::string, const PackedAsset*> byGuid;
    for (const PackedAsset& asset : assets)
        byGuid[asset.guid] = &asset;
    auto meshOf = [&](const Engine::Data& reference) {
        return Decode(byGuid.at(reference.Get("guid").AsString())->bytes);
    };
    Strip strip;
    if (meshSet) {
        // One whole mesh a frame, through its frame asset; an empty frame draws nothing.
        auto data = Engine::Data::ParseJson(std::string(assets.back().bytes.begin(), assets.back().bytes.end()));
        const Engine::Data& frames = data->Get("m_Meshes");
        std::vector<std::vector<std::shared_ptr<Engine::Mesh>>> row;
        size_t shown = std::min<size_t>(frames.Size(), MAX_STRIP_FRAMES);
        for (size_t i = 0; i < shown; ++i) {
            // Sampling keeps both the first and the last frame. With 30 frames and 12 shown, i = 1
            // gives 1 * 29 / 11 = 2 and i = 11 gives 29. The divisor can't be zero, as this branch
            // is reached only when shown is MAX_STRIP_FRAMES.
            size_t frame = shown == frames.Size() ? i : i * (frames.Size() - 1) / (shown - 1);
            std::vector<std::shared_ptr<Engine::Mesh>> layers;
            if (frames[frame].IsObject()) {
                const PackedAsset& asset = *byGuid.at(frames[frame].Get("guid").AsString());
                auto frameData = Engine::Data::ParseJson(std::string(asset.bytes.begin(), asset.bytes.end()));
                layers.push_back(meshOf(frameData->Get("m_Mesh")));
            }
            // An empty frame is still pushed, so it keeps its column and the later frames stay in
            // their places.
            row.push_back(std::move(layers));
        }
        strip.push_back(std::move(row));
        return strip;
    }
    for (const PackedAsset& asset : assets) {
        if (asset.type != std::string(MESH_ANIMATION_TYPE))
            continue;
        auto data = Engine::Data::ParseJson(std::string(asset.bytes.begin(), asset.bytes.end()));
        const Engine::Data& frames = data->Get("m_Frames");
        std::vector<std::vector<std::shared_ptr<Engine::Mesh>>> row;
        size_t shown = std::min<size_t>(frames.Size(), MAX_STRIP_FRAMES);
        for (size_t i = 0; i < shown; ++i) {
            size_t frame = shown == frames.Size() ? i : i * (frames.Size() - 1) / (shown - 1);
            std::vector<std::shared_ptr<Engine::Mesh>> layers;
            for (const Engine::Data& mesh : frames[frame].Get("m_Meshes").Elements())
                layers.push_back(meshOf(mesh));
            row.push_back(std::move(layers));
        }
        strip.push_back(std::move(row));
    }
    return strip;
}

// Runs one world frame so that the camera draws into its target, then reads that target back.
// `target` must be the texture set on `camera`, or the pixels won't be the ones just drawn.
std::vector<Engine::Color32> Render(Engine::Camera& camera, Engine::RenderTexture& target,
                                    const Engine::Color& backdrop) {
    camera.SetBackgroundColor(backdrop);
    Engine::World::Get().Frame(1.0f / 60.0f);
    Engine::Texture2D image;
    target.ReadPixels(image);
    return image.Pixels();
}

// Blending over black gives c * a and over white c * a + 1 - a, so the two pictures give back each pixel's straight
// colour and coverage exactly, edges included.
std::vector<Engine::Color32> Unblend(const std::vector<Engine::Color32>& onBlack,
                                     const std::vector<Engine::Color32>& onWhite) {
    std::vector<Engine::Color32> pixels(onBlack.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Engine::Color32 b = onBlack[i], w = onWhite[i];
        // The white picture exceeds the black one by 255 - alpha in each channel; averaging the
        // three evens out rounding. For red 100 on black and 227 on white, with the same gap of
        // 127 in the others, alpha is 128 and straight red is 100 * 255 / 128 = 199.
        int gap = (w.r - b.r + w.g - b.g + w.b - b.b) / 3;
        int alpha = std::clamp(255 - gap, 0, 255);
        // Zero coverage has no colour to recover and would divide by zero, so it gives 0; the cap
        // at 255 stops rounding from wrapping the byte.
        auto straight = [alpha](uint8_t premultiplied) {
            return static_cast<uint8_t>(alpha == 0 ? 0 : std::min(255, premultiplied * 255 / alpha));
        };
        pixels[i] = {straight(b.r), straight(b.g), straight(b.b), static_cast<uint8_t>(alpha)};
    }
    return pixels;
}

void WritePng(const std::string& path, const std::vector<uint8_t>& png) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

void Preview(const std::string& source, const std::string& pngPath, int width, int height, bool transparent) {
    Strip strip = BakeStrip(source);
    // The bounds start inverted, so low.x stays above high.x unless some mesh has vertices. They
    // span every frame of every row, which gives all cells one scale and keeps movement between
    // frames visible.
    Engine::Vector3 low(1e9f), high(-1e9f);
    size_t columns = 1;
    for (const auto& row : strip) {
        columns = std::max(columns, row.size());
        for (const auto& frame : row)
            for (const auto& mesh : frame)
                if (mesh->VertexCount() > 0) {
                    low = glm::min(low, mesh->GetBounds().Min());
                    high = glm::max(high, mesh->GetBounds().Max());
                }
    }
    if (low.x > high.x)
        throw std::runtime_error(source + " draws nothing");
    float cellWidth = (high.x - low.x) * CELL_MARGIN, cellHeight = (high.y - low.y) * CELL_MARGIN;
    float stripWidth = cellWidth * static_cast<float>(columns),
          stripHeight = cellHeight * static_cast<float>(strip.size());
    // If either size is missing, both are worked out afresh. One row of four cells, each 1.1 wide
    // and 2.2 high, gives height 320 and width 320 * 4.4 / 2.2 = 640.
    if (width <= 0 || height <= 0) {
        height = CELL_PIXELS * static_cast<int>(strip.size());
        width = static_cast<int>(std::lround(height * stripWidth / stripHeight));
    }

    Engine::DisplayOptions options;
    options.Hidden = true;
    options.Width = width;
    options.Height = height;
    // Multisampling belongs to the render texture below, as the camera doesn't draw to the window.
    options.Samples = 0;
    std::string error;
    if (!Engine::Display::Open(options, &error))
        throw std::runtime_error("cannot open a hidden window: " + error);
    {
        auto target = std::make_shared<Engine::RenderTexture>(width, height, 24, PREVIEW_SAMPLES);
        auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Kavo/Transparent Color"));
        Engine::Node& cameraNode = Engine::Node::Create("PreviewCamera");
        // The grid runs right from x = 0 and down from y = 0, so this is its centre. The art lies
        // at z = 0, between the clip distances of 1 and 20.
        cameraNode.SetPosition({stripWidth / 2, -stripHeight / 2, -CAMERA_DISTANCE});
        auto& camera = cameraNode.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        // Fit the whole strip whatever the target's shape.
        float aspect = static_cast<float>(width) / static_cast<float>(height);
        // The size is half the visible height. A 4.4 by 2.2 strip in a square image needs 4.4 / 1
        // / 2 = 2.2, leaving bands above and below; at aspect 2 it fits exactly with 1.1.
        camera.SetOrthographicSize(std::max(stripHeight, stripWidth / aspect) / 2);
        camera.SetNearClip(1);
        camera.SetFarClip(CAMERA_DISTANCE * 2);
        camera.SetTargetTexture(target);
        for (size_t r = 0; r < strip.size(); ++r)
            for (size_t c = 0; c < strip[r].size(); ++c)
                for (const auto& mesh : strip[r][c]) {
                    Engine::Node& node = Engine::Node::Create("Frame");
                    // Puts the centre of the shared bounds, not of this mesh, at the cell's
                    // centre. With x bounds -1 to 3 and cells 4.4 wide, column 0 gets 2.2 - 1 =
                    // 1.2, so the art spans 0.2 to 4.2.
                    float x = cellWidth * (static_cast<float>(c) + 0.5f) - (low.x + high.x) / 2;
                    float y = -cellHeight * (static_cast<float>(r) + 0.5f) - (low.y + high.y) / 2;
                    node.SetPosition({x, y, 0});
                    auto& renderer = node.AddComponent<Engine::MeshRenderer>();
                    renderer.SetMesh(mesh);
                    renderer.SetSharedMaterial(material);
                }
        Engine::Texture2D image(width, height);
        // Each Render call sets its own backdrop, so the two pictures may be taken in either
        // order.
        image.SetPixels(transparent ? Unblend(Render(camera, *target, BLACK), Render(camera, *target, WHITE))
                                    : Render(camera, *target, BACKDROP));
        WritePng(pngPath, image.EncodeToPng());
    }
    Engine::Display::Close();
}

}  // namespace Pack
