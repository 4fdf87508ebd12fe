/*
 * Keeps property values in a flat list searched by name, with at most one entry per name because
 * writes go through Set. The typed getters return their fallback, or null for a texture, when the
 * entry is missing or of another kind; nothing is converted. Property numbers are separate from
 * this, kept in one list for the whole program.
 */
#include "platform/render/material_properties.h"

namespace Engine {

namespace {

std::vector<std::string>& PropertyNames() {
    static std::vector<std::string> s_Names;
    return s_Names;
}

}  // namespace

// The number is the name's place in the list. Names are only appended, so it holds for the run,
// but it depends on which names were asked for first and may differ in the next.
int MaterialProperties::PropertyToID(std::string_view name) {
    std::vector<std::string>& names = PropertyNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

// The reference lasts until PropertyToID adds a name, which may move the strings.
const std::string& MaterialProperties::PropertyName(int id) {
    static const std::string s_None;
    const std::vector<std::string>& names = PropertyNames();
    return id >= 0 && static_cast<size_t>(id) < names.size() ? names[static_cast<size_t>(id)] : s_None;
}

const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const {
    for (const Entry& e : m_Entries)
        if (e.Name == name)
            return &e;
    return nullptr;
}

// Overwrites in place, even with another kind of value, and keeps names unique, which operator==
// depends on.
void MaterialProperties::Set(std::string_view name, Value value, bool isVector) {
    for (Entry& e : m_Entries)
        if (e.Name == name) {
            e.Item = std::move(value);
            e.IsVector = isVector;
            return;
        }
    m_Entries.push_back({std::string(name), std::move(value), isVector});
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    const Entry* e = Find(name);
    const float* value = e ? std::get_if<float>(&e->Item) : nullptr;
    return value ? *value : fallback;
}

Color MaterialProperties::GetColor(std::string_view name, const Color& fallback) const {
    const Entry* e = Find(name);
    const Color* value = e ? std::get_if<Color>(&e->Item) : nullptr;
    return value ? *value : fallback;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const Entry* e = Find(name);
    const auto* value = e ? std::get_if<std::shared_ptr<Texture>>(&e->Item) : nullptr;
    return value ? *value : nullptr;
}

// With unique names and equal counts, finding each entry in the other list is enough, whatever the
// order. Textures compare by pointer, and IsVector is not compared.
bool MaterialProperties::operator==(const MaterialProperties& other) const {
    if (m_Entries.size() != other.m_Entries.size())
        return false;
    for (const Entry& e : m_Entries) {
        const Entry* o = other.Find(e.Name);
        if (!o || o->Item != e.Item)
            return false;
    }
    return true;
}

}  // namespace Engine
