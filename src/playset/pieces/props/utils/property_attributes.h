#pragma once

#include <string>
#include <string_view>

namespace Engine {
struct TypeInfo;
}

namespace KavoPlayset::Utils::PropertyAttributes {

/// Marks a reference setting whose object must also implement an interface; the editor offers only those.
class ImplementsAttribute {
public:
    ImplementsAttribute(std::string objectType, std::string interfaceType)
        : m_ObjectType(std::move(objectType)), m_InterfaceType(std::move(interfaceType)) {}

    const std::string& ObjectType() const { return m_ObjectType; }
    const std::string& InterfaceType() const { return m_InterfaceType; }

private:
    std::string m_ObjectType;
    std::string m_InterfaceType;
};

/// Marks a text setting whose value names a type derived from a base (piece SKUs are such keys).
class SubclassAttribute {
public:
    SubclassAttribute(std::string baseType, bool useNamespaces, bool useFirstLetters)
        : m_BaseType(std::move(baseType)), m_IsUsingNamespaces(useNamespaces), m_IsUsingFirstLetters(useFirstLetters) {}

    const std::string& BaseType() const { return m_BaseType; }
    bool IsUsingNamespaces() const { return m_IsUsingNamespaces; }
    bool IsUsingFirstLetters() const { return m_IsUsingFirstLetters; }

    /// The stored key of a type: its full registered name; empty for none.
    static std::string GetSerializedName(const Engine::TypeInfo* type);
    /// The type a key names; none for an empty or unknown key.
    static const Engine::TypeInfo* GetKeyType(std::string_view key);

private:
    std::string m_BaseType;
    bool m_IsUsingNamespaces = false;
    bool m_IsUsingFirstLetters = false;
};

}  // namespace KavoPlayset::Utils::PropertyAttributes
