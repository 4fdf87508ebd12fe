/*
 * Turns the world's active renderers and the frame's queued meshes into GL draw calls, once for
 * each camera. For a camera it binds and clears the target, gathers the items the camera can see,
 * sorts them by packed depth keys, and draws them either singly from their own buffers or merged
 * through one streamed buffer. Immediate draws and blits share the same material and stream
 * helpers. Everything hangs on one static state object: its scratch vectors are refilled by each
 * camera, and its matrices and target size stay as the last caller left them. Draw calls are
 * counted before the check for whether GL may be used, so counts also build up with rasterizing
 * off.
 */
#include "platform/render/graphics.h"

#include <algorithm>
#include <bit>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>
#include <vector>

#include "platform/core/log.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/gl_resources.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

// Meshes up to this size are merged with neighbours that share their material; bigger ones draw alone.
constexpr size_t BATCH_VERTEX_LIMIT = 1024;

// One mesh drawn with one material. The pointers own nothing: they are good only while
// RenderCamera runs, and for queued meshes they point into State::Queued, which is emptied at the
// end of the frame.
struct DrawItem {
    // Null for a queued mesh, which has no renderer.
    Renderer* Source;
    const Mesh* Shape;
    // Never null: RenderCamera puts the default material in place of a missing one.
    Material* Look;
    const MaterialProperties* Block;  // nullptr when empty
    Matrix4 Model;
};

/// Where an item goes in drawing order, as one number: far first by depth along the camera's view, then by its
/// place in hierarchy order, which breaks ties. Sorting these rather than the items moves 8 bytes, not 100.
uint64_t DrawKey(float depth, size_t order) {
    // Float bits, flipped so that they rise with the value, then inverted so that the farthest sorts first.
    auto bits = std::bit_cast<uint32_t>(depth == 0.0f ? 0.0f : depth);
    // Positive floats already rise as integers, so they only get the top bit set to land above the
    // negatives; negative ones run backwards and are flipped whole. Depth 5 (0x40A00000) becomes
    // 0xC0A00000 and depth 2 (0x40000000) becomes 0xC0000000. Inverted below, they are 0x3F5FFFFF
    // and 0x3FFFFFFF, so 5 sorts before 2. Minus zero was turned into zero above, or the two would
    // get different keys.
    uint32_t rising = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    // The low half is the item's index, so no two keys of a camera are equal and an unstable sort
    // still gives one fixed order.
    return static_cast<uint64_t>(~rising) << 32 | static_cast<uint32_t>(order);
}

// Takes the low 32 bits of the key as the index, so a key is good only with the item list it was
// built beside.
const DrawItem& ItemOf(const std::vector<DrawItem>& items, uint64_t key) {
    return items[static_cast<uint32_t>(key)];
}

/// A mesh drawn for one frame without a renderer.
struct QueuedMesh {
    std::shared_ptr<const Mesh> Shape;
    std::shared_ptr<Material> Look;
    // A copy made when the mesh was queued, so later changes to the caller's block don't reach the
    // draw.
    std::shared_ptr<MaterialProperties> Block;  // none when empty
    Matrix4 Model;
    int Layer;
};

// The vectors live here rather than in the functions so that their capacity carries over from one
// camera and frame to the next.
struct State {
    bool Installed = false;
    bool Rasterizing = true;
    int DrawCalls = 0;
    Matrix4 Projection{1.0f};
    Matrix4 View{1.0f};
    // Size given to the latest BeginTarget, whoever called it; pixel drawing is scaled by it.
    Vector2Int TargetSize{0, 0};
    // Zero until the first streamed draw creates them, when a context is sure to be current.
    GLuint StreamArray = 0, StreamVertices = 0, StreamIndices = 0;
    GLuint White = 0;
    std::vector<DrawVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<uint16_t> ShortIndices;  // Indices as the driver is given them, where they fit
    std::vector<Renderer*> Renderers;
    std::vector<DrawItem> Items;
    std::vector<uint64_t> Keys;  // Items in drawing order
    uint64_t SeenStamp = 0;      // rises every frame; renderers a camera saw carry this frame's
    std::vector<Camera*> Cameras;
    // A copy of Renderers to walk while visibility is updated, since any RenderCamera call refills
    // Renderers itself.
    std::vector<Renderer*> Visibility;
    std::vector<QueuedMesh> Queued;
    std::weak_ptr<RenderTexture> Active;  // SetRenderTarget's; expired for the window
};

State& S() {
    static State state;
    return state;
}

// Asked before GL is touched for drawing. Functions that count a draw call do so before asking.
bool CanDraw() {
    return S().Rasterizing && HasGlContext();
}

void CollectRenderers(std::vector<Renderer*>& out) {
    out.clear();
    // Depth first, parents before children: the order that breaks ties between equal depths.
    auto walk = [&out](auto& self, Node& node) -> void {
        // An inactive node ends the walk for its whole subtree, not just for itself.
        if (!node.ActiveInHierarchy())
            return;
        for (size_t i = 0; i < node.ComponentCount(); ++i)
            if (Renderer* renderer = node.GetComponentAt(i).AsRenderer(); renderer && renderer->IsActiveAndEnabled())
                out.push_back(renderer);
        for (size_t i = 0; i < node.ChildCount(); ++i)
            self(self, node.Child(i));
    };
    World::Get().ForEachRoot([&](Node& root) { walk(walk, root); });
}

GLuint WhiteTexture() {
    State& s = S();
    if (!s.White) {
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &s.White);
        glBindTexture(GL_TEXTURE_2D, s.White);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // The default minifying filter wants mipmaps; with only level 0 present the texture would
        // be incomplete and would not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return s.White;
}

// Indexed by the enum's numeric value, so the table must follow the order of StencilCompare and
// the value must be 0 to 8.
GLenum StencilFunction(StencilCompare compare) {
    constexpr GLenum table[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return table[static_cast<int>(compare)];
}

// Same scheme as StencilFunction: the order follows StencilOp, with values 0 to 7.
GLenum StencilOperation(StencilOp op) {
    constexpr GLenum table[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return table[static_cast<int>(op)];
}

void ApplyRenderState(const Material& material) {
    switch (material.Blending()) {
        case BlendMode::Off:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha gets its own source factor, so that drawing over an opaque target leaves it
            // opaque: source alpha 0.5 over 1 gives 0.5 * 1 + 1 * 0.5 = 1, where GL_SRC_ALPHA
            // would give 0.25 + 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The target's alpha is left as it was; only colour is added, scaled by the source's
            // alpha.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    StencilCompare compare = material.GetStencilCompare();
    StencilOp pass = material.GetStencilPass();
    // Always with Keep can neither reject a pixel nor change the stencil, so it is treated like a
    // disabled test.
    if (compare == StencilCompare::Disabled || (compare == StencilCompare::Always && pass == StencilOp::Keep)) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Reference and masks are read from the material alone: a property block cannot override them.
    glStencilFunc(StencilFunction(compare), static_cast<GLint>(material.GetFloat("_Ref")),
                  static_cast<GLuint>(material.GetFloat("_ReadMask")));
    glStencilOp(GL_KEEP, GL_KEEP, StencilOperation(pass));
    // This mask outlives the draw and also limits glClear, which is why the clearing functions set
    // it back to 0xff.
    glStencilMask(static_cast<GLuint>(material.GetFloat("_WriteMask")));
}

/// Binds the material's program, uniforms and state; false when its shader cannot draw.
bool ApplyMaterial(const Material& material, const MaterialProperties* block, const Matrix4& mvp,
                   GLuint mainTextureOverride = 0) {
    const Shader& shader = *material.GetShader();
    GLuint program = shader.Program();
    if (!program)
        return false;
    // Must come before the uniforms, since glUniform calls write to the program in use.
    glUseProgram(program);
    glUniformMatrix4fv(shader.UniformLocation("u_ModelViewProjection"), 1, GL_FALSE, &mvp[0][0]);
    const MaterialProperties& own = material.Properties();
    for (const Shader::Property& property : shader.Properties()) {
        int location = shader.UniformLocation(property.Name);
        // The program has no such active uniform, so there is nothing to set.
        if (location < 0)
            continue;
        // Chosen property by property: a block that sets only one of them leaves the others to the
        // material.
        const MaterialProperties* from = block && block->Has(property.Name) ? block : &own;
        switch (property.Type) {
            case ShaderPropertyType::Float:
                glUniform1f(location, from->GetFloat(property.Name, property.Default.x));
                break;
            case ShaderPropertyType::Color:
            case ShaderPropertyType::Vector: {
                Color value = from->GetColor(property.Name, property.Default);
                glUniform4fv(location, 1, &value[0]);
                break;
            }
            case ShaderPropertyType::Texture: {
                std::shared_ptr<Texture> texture = from->GetTexture(property.Name);
                // The override beats both block and material, which is how Blit passes its source
                // in. With neither an override nor a texture the handle is 0 and the white texture
                // is bound, leaving a shader that multiplies by it unchanged.
                GLuint handle = mainTextureOverride ? mainTextureOverride : texture ? texture->Handle() : 0;
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, handle ? handle : WhiteTexture());
                break;
            }
        }
    }
    ApplyRenderState(material);
    return true;
}

Material& DefaultMaterial() {
    static Material material(Shader::Default());
    return material;
}

Material& BlitMaterial() {
    static Material material(Shader::Find("Engine/Textured"));
    // Set on each call, so that a plain copy replaces the target's pixels, alpha included, instead
    // of blending with them.
    material.SetBlending(BlendMode::Off);
    return material;
}

/// Sends the stream's vertices and the given indices to the driver, for a draw that follows at once.
template <class Index>
void UploadStream(const std::vector<Index>& indices, GLenum indexType) {
    State& s = S();
    // Runs once. The vertex array remembers the attribute pointers and the index buffer, so the
    // vertex buffer has to be bound before the layout is described, and both must happen while the
    // array is bound.
    if (!s.StreamArray) {
        glGenVertexArrays(1, &s.StreamArray);
        glGenBuffers(1, &s.StreamVertices);
        glGenBuffers(1, &s.StreamIndices);
        glBindVertexArray(s.StreamArray);
        glBindBuffer(GL_ARRAY_BUFFER, s.StreamVertices);
        BindDrawVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.StreamIndices);
    }
    glBindVertexArray(s.StreamArray);
    // The array buffer binding is not part of the vertex array, so it is bound again for each
    // upload; the index buffer came back with the array above.
    glBindBuffer(GL_ARRAY_BUFFER, s.StreamVertices);
    // Replaces the whole store, so draws already issued keep the data they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.Vertices.size() * sizeof(DrawVertex)), s.Vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)), indices.data(),
                 GL_STREAM_DRAW);
}

/// Streams vertices and indices that live only for one draw.
void DrawStream(GLenum mode) {
    State& s = S();
    auto count = static_cast<GLsizei>(s.Indices.size());
    // The driver keeps each frame's streamed indices until that frame is drawn: 16 bits halve them where they fit.
    if (s.Vertices.size() <= SHORT_INDEX_VERTICES) {
        // Narrowing loses nothing: 65536 vertices end at index 65535, the largest 16-bit value.
        s.ShortIndices.assign(s.Indices.begin(), s.Indices.end());
        UploadStream(s.ShortIndices, GL_UNSIGNED_SHORT);
        glDrawElements(mode, count, GL_UNSIGNED_SHORT, nullptr);
        return;
    }
    UploadStream(s.Indices, GL_UNSIGNED_INT);
    glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
}

void DrawMesh(const Mesh& mesh, const Material& material, const MaterialProperties* block, const Matrix4& mvp) {
    ++S().DrawCalls;
    if (!CanDraw())
        return;
    // Comes before the material because it settles whether the buffers hold steps, on which the
    // matrix depends. It also leaves the mesh's vertex array bound for the draw.
    MeshBuffers& buffers = PrepareMesh(mesh);
    if (!ApplyMaterial(material, block, buffers.Steps ? mvp * StepsToMesh(buffers) : mvp))
        return;
    glDrawElements(GL_TRIANGLES, buffers.IndexCount, buffers.IndexType, nullptr);
}

/// Writes a compact mesh's vertices, moved into world space, from `out` on. Its steps go through the model
/// matrix with its box folded in, so each point costs what a plain one does.
DrawVertex* AppendWorldVertices(const CompactVertices& compact, const Matrix4& model, DrawVertex* out) {
    // Scale by the step, shift by the origin, then apply the model. With origin (2, 3) and step
    // (0.5, 0.5), the point (4, 2) stands for (4, 4) in the mesh's own space.
    Matrix4 steps = model * Math::TranslateScale(Vector3(compact.Origin, 0.0f), Vector3(compact.Step, 1.0f));
    for (size_t i = 0; i < compact.size(); ++i) {
        Vector3 step(static_cast<float>(compact.Points[i][0]), static_cast<float>(compact.Points[i][1]), 0.0f);
        Color32 c = compact.ColorAt(i);
        *out++ = {Vector3(Math::MultiplyPoint(steps, step)), {c.r, c.g, c.b, c.a}, Vector2(0.0f)};
    }
    return out;
}

/// Writes a mesh's vertices, moved into world space, from `out` on.
DrawVertex* AppendWorldVertices(const Mesh& mesh, const Matrix4& model, DrawVertex* out) {
    if (const CompactVertices* compact = mesh.Compact())
        return AppendWorldVertices(*compact, model, out);
    const auto& positions = mesh.Vertices();
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.Uvs();
    // Colours or uvs count only when there is one for each position; a list of another length is
    // ignored as a whole.
    bool hasColors = colors.size() == positions.size();
    bool hasUvs = uvs.size() == positions.size();
    for (size_t i = 0; i < positions.size(); ++i) {
        Vector3 world = Vector3(Math::MultiplyPoint(model, positions[i]));
        Color32 c = hasColors ? colors[i] : Color32{};
        *out++ = {world, {c.r, c.g, c.b, c.a}, hasUvs ? uvs[i] : Vector2(0.0f)};
    }
    return out;
}

/// Writes a mesh's whole triangles from `out` on, their corners counted from `base`; triangles that name a
/// vertex the mesh lacks are left out.
template <class Index>
Index* AppendIndices(const Mesh& mesh, uint32_t base, Index* out) {
    // The loop stops at the last whole triangle, so 7 indices give 2 triangles. The bounds check
    // matters more here than in a lone draw: with base 10 and 4 vertices, a stray index 5 would
    // become 15 and pick up the next mesh's second vertex.
    const size_t vertices = mesh.VertexCount();
    mesh.Indices().Visit([&](auto indices) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a < vertices && b < vertices && c < vertices) {
                // Fits in Index because DrawItems picks the 16-bit kind only when the whole run
                // has at most 65536 vertices.
                out[0] = static_cast<Index>(base + a);
                out[1] = static_cast<Index>(base + b);
                out[2] = static_cast<Index>(base + c);
                out += 3;
            }
        }
    });
    return out;
}

/// Fills the stream with a run of items in world space and draws it in one call. The buffers are sized once for
/// the run and written in place, with 16-bit indices whenever the run's vertices allow them.
template <class Index>
void DrawRun(const std::vector<DrawItem>& items, std::span<const uint64_t> run, size_t vertexCount, size_t indexCount,
             std::vector<Index>& indices, GLenum indexType) {
    State& s = S();
    // The counts are the room the raw pointers below may write into: exact for vertices, an upper
    // limit for indices.
    s.Vertices.resize(vertexCount);
    indices.resize(indexCount);
    DrawVertex* vertex = s.Vertices.data();
    Index* index = indices.data();
    for (uint64_t key : run) {
        const DrawItem& item = ItemOf(items, key);
        // Indices go first, while the vertex pointer still marks where this mesh will start. After
        // a quad of 4 vertices, the next mesh's base is 4.
        index = AppendIndices(*item.Shape, static_cast<uint32_t>(vertex - s.Vertices.data()), index);
        vertex = AppendWorldVertices(*item.Shape, item.Model, vertex);
    }
    // Cuts off the room kept for triangles that were left out, so no stale or zero indices are
    // drawn.
    indices.resize(static_cast<size_t>(index - indices.data()));
    UploadStream(indices, indexType);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), indexType, nullptr);
}

// A block means uniforms of its own, which one shared call cannot carry. The size limit bounds the
// work of moving each vertex into world space on the CPU every time it is drawn.
bool Batchable(const DrawItem& item) {
    return !item.Block && item.Shape->VertexCount() <= BATCH_VERTEX_LIMIT;
}

/// Draws the items in key order, merging runs that share a material into one call.
void DrawItems(const std::vector<DrawItem>& items, const std::vector<uint64_t>& keys, const Matrix4& viewProjection) {
    State& s = S();
    size_t i = 0;
    while (i < keys.size()) {
        const DrawItem& first = ItemOf(items, keys[i]);
        size_t end = i + 1;
        // Only neighbours in key order merge, so batching never changes what covers what:
        // materials A, B, A make three calls.
        if (Batchable(first))
            while (end < keys.size() && ItemOf(items, keys[end]).Look == first.Look &&
                   Batchable(ItemOf(items, keys[end])))
                ++end;
        // A lone item draws from its mesh's own buffers, with the model matrix applied by the
        // shader instead of on the CPU.
        if (end - i == 1) {
            DrawMesh(*first.Shape, *first.Look, first.Block, viewProjection * first.Model);
        } else {
            ++s.DrawCalls;
            // No model matrix here, as DrawRun writes vertices already in world space. The null
            // block is right because Batchable admits no item that has one.
            if (CanDraw() && ApplyMaterial(*first.Look, nullptr, viewProjection)) {
                std::span<const uint64_t> run(keys.data() + i, end - i);
                size_t vertexCount = 0, indexCount = 0;
                for (uint64_t key : run) {
                    vertexCount += ItemOf(items, key).Shape->VertexCount();
                    // Rounded down to whole triangles, matching what AppendIndices can write at
                    // most.
                    indexCount += ItemOf(items, key).Shape->Indices().size() / 3 * 3;
                }
                // The limit holds for the run's sum: 64 meshes of 1024 vertices just fit 16 bits,
                // and one vertex more moves the run to 32.
                if (vertexCount <= SHORT_INDEX_VERTICES)
                    DrawRun(items, run, vertexCount, indexCount, s.ShortIndices, GL_UNSIGNED_SHORT);
                else
                    DrawRun(items, run, vertexCount, indexCount, s.Indices, GL_UNSIGNED_INT);
            }
        }
        i = end;
    }
}

void BeginTarget(RenderTexture* target, const Rect& pixels, Vector2Int size) {
    // Stored even when nothing may be drawn, so that the pixel projection follows the target
    // either way.
    S().TargetSize = size;
    if (!CanDraw())
        return;
    // A target that fails to bind falls back to the window's framebuffer.
    if (!target || !target->BindForDrawing())
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto x = static_cast<GLint>(pixels.X), y = static_cast<GLint>(pixels.Y);
    auto w = static_cast<GLsizei>(pixels.Width), h = static_cast<GLsizei>(pixels.Height);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this keeps a camera's clear inside
    // its own rectangle.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // Order alone decides what covers what, and both windings draw.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void Clear(const Camera& camera) {
    if (!CanDraw() || camera.ClearFlags() == CameraClearFlags::Nothing)
        return;
    // glClear obeys the write masks, and the last material may have left the stencil mask
    // narrowed.
    glStencilMask(0xff);
    glDepthMask(GL_TRUE);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    // With any other flag that gets this far, depth and stencil are cleared and the colour already
    // there stays.
    if (camera.ClearFlags() == CameraClearFlags::Color) {
        const Color& c = camera.BackgroundColor();
        glClearColor(c[0], c[1], c[2], c[3]);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
}

void NotifyPostRender(Camera& camera) {
    for (auto* listener : camera.GetNode().GetComponents<CameraPostRenderListener>()) {
        // Caught per listener, so one that throws is logged and the rest still run.
        try {
            listener->OnPostRender(camera);
        } catch (...) {
            Log::CurrentException(&camera);
        }
    }
    Camera::OnAfterRender().Raise(camera);
}

}  // namespace

void Graphics::Install() {
    if (S().Installed)
        return;
    S().Installed = true;
    World::Get().AddPhase(FramePhase::Draw, &Graphics::RenderFrame);
}

bool Graphics::IsRasterizing() {
    return S().Rasterizing;
}

void Graphics::SetRasterizing(bool rasterizing) {
    S().Rasterizing = rasterizing;
}

int Graphics::DrawCallCount() {
    return S().DrawCalls;
}

void Graphics::RenderFrame() {
    State& s = S();
    s.DrawCalls = 0;
    // Raised before any camera draws, so that marks left by earlier frames no longer match.
    ++s.SeenStamp;
    // A copy, because sorting by depth must not reorder the cameras' own list.
    s.Cameras.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    // Insertion sort keeps equal depths in their order and, on a handful of cameras, needs no buffer.
    for (size_t i = 1; i < s.Cameras.size(); ++i)
        for (size_t j = i; j > 0 && s.Cameras[j]->Depth() < s.Cameras[j - 1]->Depth(); --j)
            std::swap(s.Cameras[j], s.Cameras[j - 1]);
    for (size_t i = 0; i < s.Cameras.size(); ++i)
        RenderCamera(*s.Cameras[i]);
    // Renderers that no camera saw, including those with no camera at all, are now invisible.
    CollectRenderers(s.Renderers);
    s.Visibility.assign(s.Renderers.begin(), s.Renderers.end());
    for (Renderer* renderer : s.Visibility)
        renderer->UpdateVisibility(renderer->SeenIn(s.SeenStamp));
    // Cleared only after the last camera, since each of them walks the queue. This drops whatever
    // was queued by now, also from camera callbacks, so a mesh has to be queued anew for each
    // frame.
    s.Queued.clear();
}

void Graphics::QueueMesh(std::shared_ptr<const Mesh> mesh, const Matrix4& model, std::shared_ptr<Material> material,
                         int layer, const MaterialProperties* block) {
    if (!mesh)
        return;
    // An empty block becomes null, which keeps the mesh open to batching.
    auto copy = block && !block->IsEmpty() ? std::make_shared<MaterialProperties>(*block) : nullptr;
    S().Queued.push_back({std::move(mesh), std::move(material), std::move(copy), model, layer});
}

size_t Graphics::QueuedMeshCount() {
    return S().Queued.size();
}

void Graphics::RenderCamera(Camera& camera) {
    State& s = S();
    RenderTexture* target = camera.TargetTexture().get();
    BeginTarget(target, camera.PixelRect(), camera.TargetSize());
    Clear(camera);
    // Stored in the shared state so that immediate drawing done by post-render listeners uses this
    // camera's view.
    s.Projection = camera.ProjectionMatrix();
    s.View = camera.ViewMatrix();

    // The view's clip matrix once for every renderer, and each renderer's matrix and box once for culling,
    // depth and drawing.
    const Matrix4 viewProjection = s.Projection * s.View;
    CollectRenderers(s.Renderers);
    s.Items.clear();
    s.Keys.clear();
    for (Renderer* renderer : s.Renderers) {
        const Mesh* mesh = renderer->DrawnMesh();
        if (!mesh || mesh->VertexCount() == 0 || !camera.DrawsLayer(renderer->GetNode().Layer()))
            continue;
        const Matrix4 model = renderer->DrawnMatrix();
        const Bounds bounds = renderer->WorldBounds(model);
        if (!Camera::ClipSees(viewProjection, bounds))
            continue;
        // Reached only after the layer and clip tests; RenderFrame later turns the mark into
        // visibility.
        renderer->MarkSeen(s.SeenStamp);
        const MaterialProperties* block = renderer->PropertyBlock().IsEmpty() ? nullptr : &renderer->PropertyBlock();
        // Depth is taken at the centre of the bounds, and all materials of the renderer share it.
        // Their items are added one after another, so they draw in material order with nothing of
        // equal depth between them.
        float depth = (s.View * Vector4(bounds.Center, 1.0f)).z;
        // Every material draws the whole mesh, so three materials make three items.
        for (const auto& material : renderer->SharedMaterials()) {
            s.Keys.push_back(DrawKey(depth, s.Items.size()));
            s.Items.push_back({renderer, mesh, material ? material.get() : &DefaultMaterial(), block, model});
        }
        if (renderer->SharedMaterials().empty()) {
            s.Keys.push_back(DrawKey(depth, s.Items.size()));
            s.Items.push_back({renderer, mesh, &DefaultMaterial(), block, model});
        }
    }
    for (const QueuedMesh& queued : s.Queued) {
        if (!camera.DrawsLayer(queued.Layer))
            continue;
        // Queued meshes sort by their model's origin, not by their bounds, and skip the clip test.
        // At equal depth they come after the renderers, having been added later.
        const float depth = (s.View * queued.Model * Vector4(0, 0, 0, 1)).z;
        s.Keys.push_back(DrawKey(depth, s.Items.size()));
        s.Items.push_back({nullptr, queued.Shape.get(), queued.Look ? queued.Look.get() : &DefaultMaterial(),
                           queued.Block.get(), queued.Model});
    }
    std::sort(s.Keys.begin(), s.Keys.end());
    DrawItems(s.Items, s.Keys, viewProjection);
    // Before the listeners are told, so that one reading the texture finds the finished picture.
    if (target && CanDraw())
        target->Resolve();
    NotifyPostRender(camera);
}

void Graphics::Blit(Texture* source, RenderTexture* target, Material* material) {
    ++S().DrawCalls;
    if (!CanDraw())
        return;
    // First: a source still to be resolved rebinds framebuffers while it resolves.
    GLuint handle = source ? source->Handle() : 0;
    Vector2Int size = target ? Vector2Int(target->Width(), target->Height()) : Display::PixelSize();
    BeginTarget(target, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, size);
    if (!ApplyMaterial(material ? *material : BlitMaterial(), nullptr, Matrix4(1.0f), handle ? handle : WhiteTexture()))
        return;
    State& s = S();
    // Corners are given in clip space, matching the identity matrix above, with uv (0, 0) at the
    // bottom left.
    s.Vertices = {{{-1, -1, 0}, {255, 255, 255, 255}, {0, 0}},
                  {{1, -1, 0}, {255, 255, 255, 255}, {1, 0}},
                  {{1, 1, 0}, {255, 255, 255, 255}, {1, 1}},
                  {{-1, 1, 0}, {255, 255, 255, 255}, {0, 1}}};
    s.Indices = {0, 1, 2, 0, 2, 3};
    DrawStream(GL_TRIANGLES);
    if (target)
        target->Resolve();
}

bool Graphics::ReadScreen(Texture2D& image) {
    Vector2Int size = Display::PixelSize();
    if (!HasGlContext() || size.x <= 0 || size.y <= 0)
        return false;
    // The window's own buffer may be multisampled: reading it resolves, which a framebuffer of ours would refuse.
    std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y);
    // Drains errors left by earlier calls, so that the check after reading reports this read
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows must be packed tightly to fit the vector: with an alignment of 8, a row of 3 pixels
    // would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR)
        return false;
    // The image is touched only from here on, once the read has succeeded.
    image.Resize(size.x, size.y);
    image.SetPixels(std::move(pixels));
    image.Apply();
    return true;
}

void Graphics::SetRenderTarget(const std::shared_ptr<RenderTexture>& target) {
    // Held weakly, so this does not keep the texture alive; a null target leaves it expired, which
    // reads as the window.
    S().Active = target;
    Vector2Int size = target ? Vector2Int(target->Width(), target->Height()) : Display::PixelSize();
    BeginTarget(target.get(), {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, size);
}

std::shared_ptr<RenderTexture> Graphics::ActiveRenderTarget() {
    return S().Active.lock();
}

void Graphics::ClearRenderTarget(const Color& color) {
    if (!CanDraw())
        return;
    // Rebinding marks a multisampled target for resolving, so that what was cleared is what is read back.
    if (std::shared_ptr<RenderTexture> target = S().Active.lock())
        target->BindForDrawing();
    // Opened fully for the same reason as in Clear: masks left by earlier draws would limit the
    // clear.
    glStencilMask(0xff);
    glDepthMask(GL_TRUE);
    glClearColor(color[0], color[1], color[2], color[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Graphics::LoadProjectionMatrix(const Matrix4& projection) {
    S().Projection = projection;
}

void Graphics::LoadViewMatrix(const Matrix4& view) {
    S().View = view;
}

const Matrix4& Graphics::ProjectionMatrix() {
    return S().Projection;
}

const Matrix4& Graphics::ViewMatrix() {
    return S().View;
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4& model, Material* material,
                           const MaterialProperties* block) {
    // An empty block is passed as null. The matrices apply from right to left: model, then view,
    // then projection.
    DrawMesh(mesh, material ? *material : DefaultMaterial(), block && !block->IsEmpty() ? block : nullptr,
             S().Projection * S().View * model);
}

namespace {

// Draws the points in the order given, without sharing any between primitives. The colour travels
// in the vertices, so the default material needs no change.
void DrawColored(GLenum mode, std::span<const Vector3> points, const Color& color, const Matrix4& mvp) {
    State& s = S();
    ++s.DrawCalls;
    if (!CanDraw() || points.empty() || !ApplyMaterial(DefaultMaterial(), nullptr, mvp))
        return;
    Color32 c = Color32::From(color);
    s.Vertices.clear();
    s.Indices.clear();
    for (const Vector3& p : points) {
        // Pushed before its vertex, so the vertex count is the index that vertex is about to get.
        s.Indices.push_back(static_cast<uint32_t>(s.Vertices.size()));
        s.Vertices.push_back({p, {c.r, c.g, c.b, c.a}, Vector2(0.0f)});
    }
    DrawStream(mode);
}

Matrix4 PixelProjection() {
    Vector2 size = S().TargetSize;
    // Before any target has been set the size is zero, which would divide by zero in the
    // projection; the window's size, or 1 by 1 without a window, stands in.
    if (size.x <= 0 || size.y <= 0)
        size = Display::IsOpen() ? Vector2(Display::PixelSize()) : Vector2(1.0f);
    // Pixel 0 maps to -1 and the full width to 1: on a target 200 wide, x = 50 lands at -0.5.
    return glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
}

}  // namespace

void Graphics::DrawLines(std::span<const Vector3> points, const Color& color, const Matrix4& model) {
    // Clearing the lowest bit drops a last point that has no partner, so 5 points draw 2 lines.
    DrawColored(GL_LINES, points.first(points.size() & ~size_t{1}), color, S().Projection * S().View * model);
}

void Graphics::DrawPixelLine(Vector2 from, Vector2 to, const Color& color) {
    const Vector3 points[] = {{from, 0}, {to, 0}};
    DrawColored(GL_LINES, points, color, PixelProjection());
}

void Graphics::DrawPixelRect(const Rect& rect, const Color& color) {
    Vector2 lo = rect.Min(), hi = rect.Max();
    // Two triangles that meet along the diagonal from lo to hi; both of those corners are listed
    // twice because DrawColored does not share points.
    const Vector3 points[] = {{lo, 0}, {hi.x, lo.y, 0}, {hi, 0}, {lo, 0}, {hi, 0}, {lo.x, hi.y, 0}};
    DrawColored(GL_TRIANGLES, points, color, PixelProjection());
}

}  // namespace Engine
