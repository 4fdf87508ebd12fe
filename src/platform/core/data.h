#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A tree of plain values, read from and written as JSON: what scenes, templates and stored fields are made of.
/// Object members keep their order.
class Data {
public:
    struct Member;
    using Array = std::vector<Data>;
    using Members = std::vector<Member>;
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Data() = default;
    Data(std::nullptr_t) {}
    Data(bool value) : m_Value(value) {}
    Data(int value) : m_Value(static_cast<double>(value)) {}
    Data(int64_t value) : m_Value(static_cast<double>(value)) {}
    Data(uint32_t value) : m_Value(static_cast<double>(value)) {}
    Data(float value) : m_Value(static_cast<double>(value)) {}
    Data(double value) : m_Value(value) {}
    Data(const char* value) : m_Value(std::string(value)) {}
    Data(std::string value) : m_Value(std::move(value)) {}
    Data(std::string_view value) : m_Value(std::string(value)) {}
    static Data MakeArray() {
        Data d;
        d.m_Value = Array{};
        return d;
    }
    static Data MakeObject() {
        Data d;
        d.m_Value = Members{};
        return d;
    }

    /// Containers nested deeper than this are refused by ParseJson: code that walks a tree recurses, and a
    /// file or an answer from outside must not be able to exhaust the stack.
    static constexpr size_t MAX_JSON_DEPTH = 512;

    /// Parses JSON in time linear in its size; on failure returns none and says why in error. An object that
    /// names a key twice keeps the key's first place and its last value.
    static std::optional<Data> ParseJson(std::string_view text, std::string* error = nullptr);
    /// Writes JSON; indent below 0 writes one line.
    std::string ToJson(int indent = -1) const;

    Kind GetKind() const { return static_cast<Kind>(m_Value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    double AsNumber(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsNumber(fallback)); }
    int AsInt(int fallback = 0) const { return static_cast<int>(AsNumber(fallback)); }
    const std::string& AsString() const;

    /// Array elements, or object members' count.
    size_t Size() const;
    const Data& operator[](size_t index) const;
    Data& Append(Data value);
    const Array& Elements() const;

    /// The member of that name, or nullptr.
    const Data* Find(std::string_view key) const;
    /// The member of that name, added as null when missing; makes a null into an object.
    Data& operator[](std::string_view key);
    /// Appends a member without looking for one of the same name: for a caller that knows the key is new, so
    /// that building a large object is not quadratic. Makes a non-object into an object.
    Data& AddMember(std::string key, Data value);
    /// The members, for changing in place; makes a non-object into an object.
    Members& MutableMembers();
    const Data& Get(std::string_view key) const;
    const Members& GetMembers() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// Where this value was written, for error messages (0 when unknown).
    int Line() const { return m_Line; }
    void SetLine(int line) { m_Line = line; }

    bool operator==(const Data& other) const { return m_Value == other.m_Value; }

private:
    std::variant<std::monostate, bool, double, std::string, Array, Members> m_Value;
    int m_Line = 0;
};

struct Data::Member {
    std::string Key;
    Data Value;
    bool operator==(const Member&) const = default;
};

}  // namespace Engine
