/*
 * Turns a finished ImGui frame into OpenGL ES draw calls on the default framebuffer. The first
 * draw builds the shader program, vertex array and buffers, and later draws reuse them through one
 * shared set of GL handles. Before drawing, the glyph atlas is uploaded again if it has lost its
 * texture id. Each draw list then refills the same two buffers, and its commands are drawn in
 * order, each clipped by its own scissor rectangle. The calls need a current GL context.
 */
#include "platform/gui/gui_renderer.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <cstddef>

#include "platform/core/log.h"
#include "platform/render/display.h"

namespace Engine {
namespace {

// The attribute locations 0, 1 and 2 must match the pointers set up in Prepare.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform mat4 u_Projection;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Texture;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    o_Color = v_Color * texture(u_Texture, v_Uv);
})";

struct Resources {
    GLuint Program = 0;
    // GL ignores a uniform write to location -1, so this is harmless until the program is linked.
    GLint Projection = -1;
    GLuint FontTexture = 0;
    GLuint VertexArray = 0;
    GLuint Vertices = 0;
    GLuint Indices = 0;
};

Resources s_Gl;

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof(text), nullptr, text);
        Log::Error("[Gui] shader failed: {}", text);
    }
    return shader;
}

/// Uploads the GUI's glyph atlas, again whenever its faces changed (the atlas then has no texture).
void UploadFontTexture() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    // Both halves matter: a texture must exist here and the atlas must still refer to it.
    if (s_Gl.FontTexture && fonts.TexID)
        return;
    if (s_Gl.FontTexture)
        glDeleteTextures(1, &s_Gl.FontTexture);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &s_Gl.FontTexture);
    glBindTexture(GL_TEXTURE_2D, s_Gl.FontTexture);
    // The texture has only level 0, and the default minifying filter expects mipmaps, without
    // which it would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Draw commands hand this id back through GetTexID, and setting it also stops the next frame
    // from uploading again.
    fonts.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(s_Gl.FontTexture)));
}

bool Prepare() {
    // A nonzero program marks the one-time setup as done, leaving only the atlas to check.
    if (s_Gl.Program) {
        UploadFontTexture();
        return true;
    }
    GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    s_Gl.Program = glCreateProgram();
    glAttachShader(s_Gl.Program, vertex);
    glAttachShader(s_Gl.Program, fragment);
    glLinkProgram(s_Gl.Program);
    // Detached, the stages' compiled forms go with their deletion rather than with the program.
    glDetachShader(s_Gl.Program, vertex);
    glDetachShader(s_Gl.Program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    s_Gl.Projection = glGetUniformLocation(s_Gl.Program, "u_Projection");

    glGenVertexArrays(1, &s_Gl.VertexArray);
    glGenBuffers(1, &s_Gl.Vertices);
    glGenBuffers(1, &s_Gl.Indices);
    // The vertex array records the pointers below together with the buffer bound at that moment,
    // so Draw only has to refill that buffer.
    glBindVertexArray(s_Gl.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, s_Gl.Vertices);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Normalized bytes reach the shader as 0 to 1, so 255 becomes 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    UploadFontTexture();
    return s_Gl.Program != 0;
}

}  // namespace

void GuiRenderer::Draw(const ImDrawData& data) {
    if (!Display::IsOpen() || !Prepare())
        return;
    Vector2Int pixels = Display::PixelSize();
    // Framebuffer pixels per GUI unit: 1600 pixels over a display width of 800 gives 2. An empty
    // display size falls back to 1 instead of dividing by zero.
    float scaleX = data.DisplaySize.x > 0 ? static_cast<float>(pixels.x) / data.DisplaySize.x : 1.0f;
    float scaleY = data.DisplaySize.y > 0 ? static_cast<float>(pixels.y) / data.DisplaySize.y : 1.0f;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.x, pixels.y);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(s_Gl.Program);
    // Pixels from the top left to clip space.
    float l = data.DisplayPos.x;
    float r = data.DisplayPos.x + data.DisplaySize.x;
    float t = data.DisplayPos.y;
    float b = data.DisplayPos.y + data.DisplaySize.y;
    // Column by column. With l = 0 and r = 800, x = 0 maps to -1 and x = 800 to 1; t maps to 1 and
    // b to -1, which flips y.
    const float projection[16] = {2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
                                  (t + b) / (b - t), 0, 1};
    glUniformMatrix4fv(s_Gl.Projection, 1, GL_FALSE, projection);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s_Gl.VertexArray);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, s_Gl.Vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        // The index binding belongs to the vertex array, so that must already be bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_Gl.Indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback)
                continue;
            ImVec4 clip = command.ClipRect;
            int x = static_cast<int>((clip.x - l) * scaleX);
            // Scissor boxes count from the bottom left, so the clip's lower edge is measured up
            // from b: with b = 600, clip.w = 200 and scale 2, y is 800.
            int y = static_cast<int>((b - clip.w) * scaleY);
            int w = static_cast<int>((clip.z - clip.x) * scaleX);
            int h = static_cast<int>((clip.w - clip.y) * scaleY);
            // A negative size is a GL error that would leave the previous scissor box in force.
            if (w <= 0 || h <= 0)
                continue;
            glScissor(x, y, w, h);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
            // IdxOffset counts indices but GL wants bytes: offset 30 with two-byte indices is 60.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    // Left on, the last command's rectangle would also clip later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
