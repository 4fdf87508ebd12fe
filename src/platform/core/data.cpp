#include "platform/core/data.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

const Data s_Null;
const std::string s_Empty;
const Data::Array s_NoElements;
const Data::Members s_NoMembers;

// Builds a Data tree straight from the parser's events, without an intermediate tree. The parser keeps its own
// stack, so nothing here recurses, and nesting past MAX_JSON_DEPTH stops the read before any code that walks the
// tree (copying, freeing, loading a scene) would run out of stack.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<Data> Root;
    std::string Error;

    bool null() override { return Add(Data()); }
    bool boolean(bool value) override { return Add(Data(value)); }
    bool number_integer(number_integer_t value) override { return Add(Data(static_cast<double>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Data(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Data(value)); }
    // Strings are copied, not moved: the parser hands over its own buffer, as large as the longest text so far.
    bool string(string_t& value) override { return Add(Data(std::string_view(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Data::MakeObject()); }
    bool key(string_t& value) override {
        m_Key = value;
        return true;
    }
    bool end_object() override {
        Dedupe(*m_Open.back());
        m_Open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Data::MakeArray()); }
    bool end_array() override {
        m_Open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        Error = "not valid JSON";
        return false;
    }

private:
    // Puts a value where the parser is: as the root, into the open array, or under the last key.
    Data* Place(Data value) {
        if (m_Open.empty()) {
            Root = std::move(value);
            return &*Root;
        }
        Data& parent = *m_Open.back();
        if (parent.IsArray())
            return &parent.Append(std::move(value));
        return &parent.AddMember(std::string(m_Key), std::move(value));
    }

    bool Add(Data value) {
        Place(std::move(value));
        return true;
    }

    // An open container is only ever appended to while it is the innermost one, so the pointers into its parents
    // stay valid until it closes.
    bool Open(Data container) {
        if (m_Open.size() >= Data::MAX_JSON_DEPTH) {
            Error = "nested deeper than " + std::to_string(Data::MAX_JSON_DEPTH) + " levels";
            return false;
        }
        m_Open.push_back(Place(std::move(container)));
        return true;
    }

    // A key given twice keeps its first place and its last value, as a lookup-as-you-go reader would. Objects
    // are checked once they close, in n log n, so that a large object, repeats and all, costs no more than a sort.
    static void Dedupe(Data& object) {
        Data::Members& members = object.MutableMembers();
        constexpr size_t SMALL = 8;
        if (members.size() < 2)
            return;
        if (members.size() <= SMALL) {
            bool repeated = false;
            for (size_t i = 0; i < members.size() && !repeated; ++i)
                for (size_t j = i + 1; j < members.size() && !repeated; ++j)
                    repeated = members[i].Key == members[j].Key;
            if (!repeated)
                return;
        }
        std::vector<size_t> order(members.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Stable, so that each run of one key lists its places in the order they came.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return members[a].Key < members[b].Key; });
        std::vector<bool> dropped(members.size(), false);
        bool repeated = false;
        for (size_t first = 0; first < order.size();) {
            size_t last = first;
            while (last + 1 < order.size() && members[order[last + 1]].Key == members[order[first]].Key)
                dropped[order[++last]] = true;
            if (last > first) {
                members[order[first]].Value = std::move(members[order[last]].Value);
                repeated = true;
            }
            first = last + 1;
        }
        if (!repeated)
            return;
        Data::Members kept;
        kept.reserve(members.size());
        for (size_t i = 0; i < members.size(); ++i)
            if (!dropped[i])
                kept.push_back(std::move(members[i]));
        members = std::move(kept);
    }

    std::vector<Data*> m_Open;
    std::string m_Key;
};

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
    Builder builder;
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok || !builder.Root) {
        if (error)
            *error = builder.Error.empty() ? "not valid JSON" : builder.Error;
        return std::nullopt;
    }
    return std::move(builder.Root);
}

std::string Data::ToJson(int indent) const {
    return ToJsonValue(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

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

const Data* Data::Find(std::string_view key) const {
    if (auto* m = std::get_if<Members>(&m_Value)) {
        for (const auto& member : *m)
            if (member.Key == key)
                return &member.Value;
    }
    return nullptr;
}

Data& Data::AddMember(std::string key, Data value) {
    if (!IsObject())
        m_Value = Members{};
    auto& members = std::get<Members>(m_Value);
    members.push_back(Member{std::move(key), std::move(value)});
    return members.back().Value;
}

Data::Members& Data::MutableMembers() {
    if (!IsObject())
        m_Value = Members{};
    return std::get<Members>(m_Value);
}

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
