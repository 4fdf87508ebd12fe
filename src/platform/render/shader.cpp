/*
 * Makes Shader objects from a fixed table of GLSL fragment bodies and compiles them late. Find
 * builds a shader from its table row once and hands out the same instance after that; this step
 * makes no GL call, so properties can be read before anything is compiled. The first call of
 * Program compiles and links, with one vertex stage common to all rows. Uniform locations are then
 * looked up by name and remembered per shader, so Program has to come before UniformLocation.
 */
#include "platform/render/shader.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/render/gl_resources.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(Shader, "Engine.Shader");

namespace {

constexpr int OPAQUE_QUEUE = 2000;
constexpr int TRANSPARENT_QUEUE = 3000;
const Vector4 WHITE{1.0f};

// Vertex data must be bound to these fixed locations: 0 position, 1 colour, 2 UV. GLSL wants
// #version on the very first line, which is why the raw string starts with it straight after the
// parenthesis.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_Uv;
uniform mat4 u_ModelViewProjection;
out vec4 v_Color;
out vec2 v_Uv;
void main() {
    v_Color = a_Color;
    v_Uv = a_Uv;
    gl_Position = u_ModelViewProjection * vec4(a_Position, 1.0);
}
)";

// Opens main and leaves it open: Compile adds a row's body and the closing brace. Uniforms for all
// rows are declared here, so a body can use any of them undeclared; one that a body doesn't use
// may be dropped by the linker and then has location -1.
constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
in vec2 v_Uv;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Progress;
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
uniform float _Amplitude;
uniform float _Wavelength;
uniform float _Phase;
out vec4 o_Color;
void main() {
)";

struct BuiltIn {
    const char* Name;
    // Statements for the inside of main, which must assign o_Color.
    const char* Fragment;
    bool Blended;
    // Properties beyond the common ones, appended after them.
    std::vector<Shader::Property> Extra;
};

std::vector<Shader::Property> CommonProperties() {
    // Every shader honours the stencil state, which the pipeline reads from these.
    return {{"_Color", ShaderPropertyType::Color, WHITE},
            {"_Ref", ShaderPropertyType::Float, Vector4(0)},
            {"_ReadMask", ShaderPropertyType::Float, Vector4(255)},
            {"_WriteMask", ShaderPropertyType::Float, Vector4(255)},
            {"_StencilComp", ShaderPropertyType::Float, Vector4(8)},
            {"_StencilOp", ShaderPropertyType::Float, Vector4(0)}};
}

const std::vector<BuiltIn>& BuiltIns() {
    static const std::vector<BuiltIn> builtIns = {
        {"Kavo Kavo/Core/Vertex Color Opaque", "o_Color = vec4((v_Color * _Color).rgb, 1.0);", false, {}},
        {"Kavo/Transparent Color", "o_Color = v_Color * _Color;", true, {}},
        {"Engine/Default", "o_Color = v_Color * _Color;", true, {}},
        {"Engine/Textured",
         "o_Color = texture(_MainTex, v_Uv) * v_Color * _Color;",
         true,
         {{"_MainTex", ShaderPropertyType::Texture, WHITE}}},
        // A ramp of colour columns chosen by progress, times a vertical gradient: skies and title backdrops.
        {"Engine/Sky Ramp",
         "o_Color = texture(_MainTex, vec2(_Progress, v_Uv.y)) * mix(_BottomColor, _TopColor, v_Uv.y) * v_Color * "
         "_Color;",
         true,
         {{"_MainTex", ShaderPropertyType::Texture, WHITE},
          {"_Progress", ShaderPropertyType::Float, Vector4(0)},
          {"_TopColor", ShaderPropertyType::Color, WHITE},
          {"_BottomColor", ShaderPropertyType::Color, WHITE}}},
        // Water under a travelling sine surface, in the mesh's UV square: the crest reaches the top edge, the trough
        // lies _Amplitude below it, one wave spans _Wavelength of the width and _Phase moves it along; a pale band
        // lights the surface and the edge is smoothed over about one pixel.
        {"Kavo/Water Wave",
         "float wave = 0.5 + 0.5 * sin(6.2831853 * (v_Uv.x / max(_Wavelength, 0.0001) + _Phase));"
         "float surface = 1.0 - _Amplitude * (1.0 - wave);"
         "float edge = max(fwidth(v_Uv.y), 0.0001);"
         "float inside = clamp((surface - v_Uv.y) / edge, 0.0, 1.0);"
         "float crest = 1.0 - clamp((surface - v_Uv.y) / 0.08, 0.0, 1.0);"
         "vec4 water = v_Color * _Color;"
         "o_Color = vec4(mix(water.rgb, vec3(1.0), 0.35 * crest), water.a * inside);",
         true,
         {{"_Amplitude", ShaderPropertyType::Float, Vector4(0)},
          {"_Wavelength", ShaderPropertyType::Float, Vector4(1)},
          {"_Phase", ShaderPropertyType::Float, Vector4(0)}}},
    };
    return builtIns;
}

// Returns the compiled stage, owned by the caller, or 0 after logging the driver's message and
// deleting the stage. The name serves the log alone.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error("Shader '{}' does not compile: {}", name, log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

void Shader::Describe(Schema<Shader>& schema) {
    schema.Base<Asset>();
}

Shader::Shader() = default;

Shader::~Shader() {
    // Find's static map holds its shaders until the program exits, when the GL context may already
    // be gone; a GL call would then have nothing to act on.
    if (m_Program && HasGlContext())
        glDeleteProgram(m_Program);
}

// The map's transparent comparison lets a string_view be looked up without building a string. An
// unknown name is not remembered, so it searches the table again on each call.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> made;
    if (auto it = made.find(name); it != made.end())
        return it->second;
    const auto& builtIns = BuiltIns();
    auto found = std::find_if(builtIns.begin(), builtIns.end(), [&](const BuiltIn& b) { return b.Name == name; });
    if (found == builtIns.end())
        return nullptr;
    auto shader = std::make_shared<Shader>();
    shader->SetName(found->Name);
    shader->m_Fragment = found->Fragment;
    shader->m_Blended = found->Blended;
    // The queue follows from blending: a blended row gets 3000, an opaque one 2000.
    shader->m_RenderQueue = found->Blended ? TRANSPARENT_QUEUE : OPAQUE_QUEUE;
    shader->m_Properties = CommonProperties();
    shader->m_Properties.insert(shader->m_Properties.end(), found->Extra.begin(), found->Extra.end());
    made.emplace(found->Name, shader);
    return shader;
}

std::shared_ptr<Shader> Shader::Default() {
    return Find("Engine/Default");
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
    for (const Property& p : m_Properties)
        if (p.Name == name)
            return &p;
    return nullptr;
}

unsigned Shader::Program() const {
    // Tests the attempt, not the program, so a shader that failed is not compiled and logged again
    // on every draw.
    if (!m_CompileTried)
        Compile();
    return m_Program;
}

// Const because the fields it writes are mutable. m_Program is set only after a successful link,
// so after any failure Program keeps returning 0.
void Shader::Compile() const {
    m_CompileTried = true;
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, VERTEX_SOURCE, Name());
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, std::string(FRAGMENT_HEAD) + m_Fragment + "\n}\n", Name());
    if (!vertex || !fragment)
        return;
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A stage still attached keeps its compiled form in the driver for as long as the program lives; detached and
    // deleted, it goes now, and the linked program needs it no more.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("Shader '{}' does not link", Name());
        glDeleteProgram(program);
        return;
    }
    m_Program = program;
    // glUniform1i writes to the program in use, so this one must be made current first; it stays
    // current on return. The value belongs to the program, so pointing _MainTex at texture unit 0
    // once is enough.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "_MainTex"), 0);
}

// Searches a short list in order and asks GL only for a new name. A -1 is remembered too, so a
// name asked for before the program exists keeps that answer.
int Shader::UniformLocation(std::string_view name) const {
    for (const auto& [known, location] : m_Locations)
        if (known == name)
            return location;
    int location = m_Program ? glGetUniformLocation(m_Program, std::string(name).c_str()) : -1;
    m_Locations.emplace_back(std::string(name), location);
    return location;
}

}  // namespace Engine
