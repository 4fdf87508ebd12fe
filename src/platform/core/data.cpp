/*
 * Implements the value tree over a variant, with JSON read through JsonReader and written through
 * nlohmann's ordered JSON. Readers never fail: a wrong kind, a missing key or an index past the
 * end gives a fallback or a shared empty value. Writers turn the value into the container they
 * need, discarding what it held before.
 */
#include "platform/core/data.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_reader.h"

namespace Engine {
namespace {

// Returned by reference when there is nothing to return, so that lookups can be chained without
// checks at each step.
const Data s_Null;
const std::string s_Empty;
const Data::Array s_NoElements;
const Data::Members s_NoMembers;

nlohmann::ordered_json ToJsonValue(const Data& data) {
    switch (data.GetKind()) {
        case Data::Kind::Null:
            return nullptr;
        case Data::Kind::Bool:
            return data.AsBool();
        case Data::Kind::Number: {
            double n = data.AsNumber();
            if (n == static_cast<double>(static_cast<int64_t>(n)) && n > -9e15 && n < 9e15)
                return static_cast<int64_t>(n);
            return n;
        }
        case Data::Kind::String:
            return data.AsString();
        case Data::Kind::Array: {
            auto array = nlohmann::ordered_json::array();
            for (const Data& element : data.Elements())
                array.push_back(ToJsonValue(element));
            return array;
        }
        case Data::Kind::Object: {
            auto object = nlohmann::ordered_json::object();
            // Keys are unique already: append rather than look each one up, which would make writing quadratic.
            auto& members = object.get_ref<nlohmann::ordered_json::object_t&>();
            members.reserve(data.Size());
            for (const auto& member : data.GetMembers())
                members.emplace_back(member.Key, ToJsonValue(member.Value));
            return object;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Data> Data::ParseJson(std::string_view text, std::string* error) {
    return JsonReader(text).Read(error);
}

// Bytes that are not valid UTF-8 are written as the replacement character; the library's default
// would throw.
std::string Data::ToJson(int indent) const {
    return ToJsonValue(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Numbers count as true unless 0. Texts are not interpreted: the string "false" gives the
// fallback, as null and containers do.
bool Data::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&m_Value))
        return *b;
    if (auto* n = std::get_if<double>(&m_Value))
        return *n != 0;
    return fallback;
}

double Data::AsNumber(double fallback) const {
    if (auto* n = std::get_if<double>(&m_Value))
        return *n;
    if (auto* b = std::get_if<bool>(&m_Value))
        return *b ? 1 : 0;
    return fallback;
}

const std::string& Data::AsString() const {
    if (auto* s = std::get_if<std::string>(&m_Value))
        return *s;
    return s_Empty;
}

size_t Data::Size() const {
    if (auto* a = std::get_if<Array>(&m_Value))
        return a->size();
    if (auto* m = std::get_if<Members>(&m_Value))
        return m->size();
    return 0;
}

const Data& Data::operator[](size_t index) const {
    if (auto* a = std::get_if<Array>(&m_Value); a && index < a->size())
        return (*a)[index];
    return s_Null;
}

// The returned reference lasts until the array next grows.
Data& Data::Append(Data value) {
    if (!IsArray())
        m_Value = Array{};
    auto& array = std::get<Array>(m_Value);
    array.push_back(std::move(value));
    return array.back();
}

const Data::Array& Data::Elements() const {
    if (auto* a = std::get_if<Array>(&m_Value))
        return *a;
    return s_NoElements;
}

// A linear search in member order; the pointer goes stale once members are added or removed.
const Data* Data::Find(std::string_view key) const {
    if (auto* m = std::get_if<Members>(&m_Value)) {
        for (const auto& member : *m)
            if (member.Key == key)
                return &member.Value;
    }
    return nullptr;
}

// A repeated key would stay hidden from Find, which stops at the first, yet ToJson would write
// both.
Data& Data::AddMember(std::string key, Data value) {
    if (!IsObject())
        m_Value = Members{};
    auto& members = std::get<Members>(m_Value);
    members.push_back(Member{std::move(key), std::move(value)});
    return members.back().Value;
}

// The caller must keep the keys unique, as nothing checks them afterwards.
Data::Members& Data::MutableMembers() {
    if (!IsObject())
        m_Value = Members{};
    return std::get<Members>(m_Value);
}

// Adding a member may move the others, so a reference from an earlier call must not be held across
// a call with a new key.
Data& Data::operator[](std::string_view key) {
    if (!IsObject())
        m_Value = Members{};
    auto& members = std::get<Members>(m_Value);
    for (auto& member : members)
        if (member.Key == key)
            return member.Value;
    members.push_back(Member{std::string(key), Data()});
    return members.back().Value;
}

// Unlike the indexing form this adds nothing, and it cannot tell a missing member from one that is
// null; Find can.
const Data& Data::Get(std::string_view key) const {
    const Data* found = Find(key);
    return found ? *found : s_Null;
}

const Data::Members& Data::GetMembers() const {
    if (auto* m = std::get_if<Members>(&m_Value))
        return *m;
    return s_NoMembers;
}

}  // namespace Engine
