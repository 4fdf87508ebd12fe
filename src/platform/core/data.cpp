#include "platform/core/data.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

const Data s_Null;
const std::string s_Empty;
const Data::Array s_NoElements;
const Data::Members s_NoMembers;

using Json = nlohmann::ordered_json;

// Builds the parser's tree from its events as the library's own builder does, with two changes: a member is
// appended without looking for an earlier one of the same name (the library's ordered objects look up every key,
// which makes a large object quadratic), and containers nested past MAX_JSON_DEPTH stop the read, before anything
// that walks the tree could run out of stack. Repeated keys are folded once an object closes.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    Json Root;
    std::string Error;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::value_t::object); }
    bool key(string_t& value) override {
        Members& members = m_Open.back()->get_ref<Json::object_t&>();
        members.emplace_back(value, Json());
        m_Member = &members.back().second;
        return true;
    }
    bool end_object() override {
        Fold(m_Open.back()->get_ref<Json::object_t&>());
        m_Open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::value_t::array); }
    bool end_array() override {
        m_Open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        Error = "not valid JSON";
        return false;
    }

private:
    using Members = std::vector<std::pair<const std::string, Json>>;

    template <typename Value>
    Json* Place(Value&& value) {
        if (m_Open.empty()) {
            Root = Json(std::forward<Value>(value));
            return &Root;
        }
        if (m_Open.back()->is_array()) {
            auto& elements = m_Open.back()->get_ref<Json::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        *m_Member = Json(std::forward<Value>(value));
        return m_Member;
    }

    template <typename Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Json::value_t kind) {
        if (m_Open.size() >= Data::MAX_JSON_DEPTH) {
            Error = "nested deeper than " + std::to_string(Data::MAX_JSON_DEPTH) + " levels";
            return false;
        }
        m_Open.push_back(Place(kind));
        return true;
    }

    // A key given twice keeps its first place and its last value, as a lookup-as-you-go reader would; a large
    // object is checked through a sort, so that it costs n log n rather than n squared.
    static void Fold(Members& members) {
        constexpr size_t SMALL = 8;
        if (members.size() < 2)
            return;
        if (members.size() <= SMALL) {
            bool repeated = false;
            for (size_t i = 0; i < members.size() && !repeated; ++i)
                for (size_t j = i + 1; j < members.size() && !repeated; ++j)
                    repeated = members[i].first == members[j].first;
            if (!repeated)
                return;
        }
        std::vector<size_t> order(members.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Stable, so that each run of one key lists its places in the order they came.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return members[a].first < members[b].first; });
        std::vector<bool> dropped(members.size(), false);
        bool repeated = false;
        for (size_t first = 0; first < order.size();) {
            size_t last = first;
            while (last + 1 < order.size() && members[order[last + 1]].first == members[order[first]].first)
                dropped[order[++last]] = true;
            if (last > first) {
                members[order[first]].second = std::move(members[order[last]].second);
                repeated = true;
            }
            first = last + 1;
        }
        if (!repeated)
            return;
        Members kept;
        kept.reserve(members.size());
        for (size_t i = 0; i < members.size(); ++i)
            if (!dropped[i])
                kept.emplace_back(members[i].first, std::move(members[i].second));
        members.swap(kept);
    }

    std::vector<Json*> m_Open;
    Json* m_Member = nullptr;
};

// Recurses once a level: the reader refuses anything deeper than MAX_JSON_DEPTH.
Data FromJson(const nlohmann::ordered_json& json) {
    switch (json.type()) {
        case nlohmann::ordered_json::value_t::boolean:
            return Data(json.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
        case nlohmann::ordered_json::value_t::number_float:
            return Data(json.get<double>());
        case nlohmann::ordered_json::value_t::string:
            return Data(json.get<std::string>());
        case nlohmann::ordered_json::value_t::array: {
            Data array = Data::MakeArray();
            for (const auto& element : json)
                array.Append(FromJson(element));
            return array;
        }
        case nlohmann::ordered_json::value_t::object: {
            // The parser has already kept one member a key, so each is appended without a lookup.
            Data object = Data::MakeObject();
            for (const auto& [key, value] : json.items())
                object.AddMember(key, FromJson(value));
            return object;
        }
        default:
            return Data();
    }
}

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
    TreeBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        if (error)
            *error = builder.Error.empty() ? "not valid JSON" : builder.Error;
        return std::nullopt;
    }
    return FromJson(builder.Root);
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
