#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"

namespace Engine {

template <class T>
class Schema;

enum class ShaderPropertyType { Float, Color, Vector, Texture };

/// A compiled GPU program found by name, with the properties its materials may set. The built-ins:
/// "Kavo Kavo/Core/Vertex Color Opaque", "Kavo/Transparent Color", "Engine/Default" (vertex colour, blended),
/// "Engine/Textured" and "Engine/Sky Ramp".
class Shader final : public Asset {
public:
    struct Property {
        std::string Name;
        ShaderPropertyType Type;
        Vector4 Default;  // a texture's default is white
    };

    static void Describe(Schema<Shader>& schema);

    /// The built-in of that name, the same instance each time; nullptr for an unknown name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// What materials draw with when they have no shader.
    static std::shared_ptr<Shader> Default();

    Shader();
    ~Shader() override;

    const std::vector<Property>& Properties() const { return m_Properties; }
    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
    const Property* FindProperty(std::string_view name) const;
    /// Whether it blends by alpha, and so draws in the transparent queue by default.
    bool IsBlended() const { return m_Blended; }
    int RenderQueue() const { return m_RenderQueue; }

    /// The GL program, compiled on first use; 0 when it fails to compile.
    unsigned Program() const;
    /// A uniform's location, or -1.
    int UniformLocation(std::string_view name) const;

private:
    void Compile() const;

    std::vector<Property> m_Properties;
    std::string m_Fragment;  // body of the fragment shader's colour computation
    bool m_Blended = false;
    int m_RenderQueue = 2000;
    mutable unsigned m_Program = 0;
    mutable bool m_CompileTried = false;
    mutable std::vector<std::pair<std::string, int>> m_Locations;
};

}  // namespace Engine
