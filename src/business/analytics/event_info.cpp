/*
 * Keeps event properties as an ordered list of key and value pairs and writes them as compact
 * JSON. Write chooses the form by the variant's alternative and hands nested maps to WriteMap,
 * which calls Write for each entry, so the two recurse to any depth. Both ToJson overloads start
 * that recursion. Equality and ToText build on ToJson, so a change to the output also changes what
 * compares equal and what the log shows.
 */
#include "business/analytics/event_info.h"

#include <charconv>

#include "foundation/data/json_convert.h"
#include "platform/core/data.h"

namespace KavoBiz {
namespace {

template <class F>
std::string Shortest(F number) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same number,
    // whatever the locale. A double needs at most 24 characters, so the buffer is ample.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), number);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

std::string Number(double number) {
    // JSON has no infinities or NaN.
    if (number != number || number - number != 0)
        return "null";
    return Shortest(number);
}

std::string Quoted(const std::string& text) {
    return Engine::Data(text).ToJson();
}

std::string Key(const std::string& key, bool underscoreKeys) {
    return Quoted(underscoreKeys ? KavoUtils::JsonConvertStringExtensions::PascalToUnderscoreCase(key) : key);
}

// Declared ahead because WriteMap and Write call each other.
void Write(std::string& out, const EventValue& value, FloatForm form, bool underscoreKeys);

void WriteMap(std::string& out, const EventInfo& info, FloatForm form, bool underscoreKeys) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : info) {
        if (!first)
            out += ',';
        first = false;
        out += Key(key, underscoreKeys);
        out += ':';
        Write(out, value, form, underscoreKeys);
    }
    out += '}';
}

void Write(std::string& out, const EventValue& value, FloatForm form, bool underscoreKeys) {
    if (std::holds_alternative<std::monostate>(value)) {
        out += "null";
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else if (const int64_t* whole = std::get_if<int64_t>(&value)) {
        out += std::to_string(*whole);
    } else if (const float* single = std::get_if<float>(&value)) {
        bool finite = *single == *single && *single - *single == 0;
        if (!finite)
            out += "null";
        else
            out += form == FloatForm::Shortest ? Shortest(*single) : Number(static_cast<double>(*single));
    } else if (const double* real = std::get_if<double>(&value)) {
        out += Number(*real);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        out += Quoted(*text);
    } else if (const StringList* list = std::get_if<StringList>(&value)) {
        out += '[';
        for (size_t i = 0; i < list->size(); ++i) {
            if (i > 0)
                out += ',';
            out += Quoted((*list)[i]);
        }
        out += ']';
    } else if (const auto* map = std::get_if<std::shared_ptr<EventInfo>>(&value)) {
        // A null pointer becomes null, an empty map {}. A map must not contain itself, directly or
        // through others, or the recursion has no end.
        if (*map)
            WriteMap(out, **map, form, underscoreKeys);
        else
            out += "null";
    }
}

}  // namespace

EventInfo::EventInfo(std::initializer_list<Entry> entries) {
    // Going through Set keeps keys unique: a key listed twice keeps its first position and takes
    // its last value.
    for (const Entry& entry : entries)
        Set(entry.first, entry.second);
}

void EventInfo::Set(std::string_view key, EventValue value) {
    for (Entry& entry : m_Entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_Entries.emplace_back(std::string(key), std::move(value));
}

const EventValue* EventInfo::Find(std::string_view key) const {
    // The result points into m_Entries, so it is valid only until the map next adds or removes an
    // entry.
    for (const Entry& entry : m_Entries)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

bool EventInfo::Remove(std::string_view key) {
    return std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

bool EventInfo::operator==(const EventInfo& other) const {
    if (m_Entries.size() != other.m_Entries.size())
        return false;
    // Order counts: the same entries in another order are not equal.
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].first != other.m_Entries[i].first)
            return false;
        // Values are compared by their JSON text, not their type: a whole 1 and a double 1.0 both
        // read 1 and are equal, as are NaN and none, both null.
        if (ToJson(m_Entries[i].second) != ToJson(other.m_Entries[i].second))
            return false;
    }
    return true;
}

std::string ToJson(const EventValue& value, FloatForm form, bool underscoreKeys) {
    std::string out;
    Write(out, value, form, underscoreKeys);
    return out;
}

std::string ToJson(const EventInfo& info, FloatForm form, bool underscoreKeys) {
    std::string out;
    WriteMap(out, info, form, underscoreKeys);
    return out;
}

std::string ToText(const EventValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return {};
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return ToJson(value);
}

std::shared_ptr<EventInfo> MakeMap(EventInfo info) {
    return std::make_shared<EventInfo>(std::move(info));
}

}  // namespace KavoBiz
