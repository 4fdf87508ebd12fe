#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/types.h"

namespace Engine {

class Texture;

/// Shader inputs by name: floats, colours, vectors and textures. Materials keep one; a renderer's
/// MaterialPropertyBlock is one laid over its material's.
class MaterialProperties {
public:
    using Value = std::variant<float, Color, std::shared_ptr<Texture>>;
    struct Entry {
        std::string Name;
        Value Item;
        bool IsVector = false;  // a Color slot written as a vector
    };

    /// A number for a property name, the same for the same name all run long, so that callers can keep a
    /// property by number rather than by text.
    static int PropertyToID(std::string_view name);
    /// The name a number was given for; empty for one never given out.
    static const std::string& PropertyName(int id);

    void SetFloat(std::string_view name, float value) { Set(name, value, false); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value, false); }
    void SetVector(std::string_view name, const Vector4& value) { Set(name, value, true); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value), false); }

    /// The value written under that name, or fallback when none (or one of another kind) was.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Color GetColor(std::string_view name, const Color& fallback = Color(0.0f)) const;
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4(0.0f)) const {
        return GetColor(name, fallback);
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Entry* Find(std::string_view name) const;
    bool IsEmpty() const { return m_Entries.empty(); }
    void Clear() { m_Entries.clear(); }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool operator==(const MaterialProperties& other) const;

private:
    void Set(std::string_view name, Value value, bool isVector);

    std::vector<Entry> m_Entries;
};

/// Per-renderer overrides that leave the shared material alone (and keep it batchable with its peers' materials).
class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace Engine
