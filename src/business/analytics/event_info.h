#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace KavoBiz {

class EventInfo;
using StringList = std::vector<std::string>;

/// One property of an analytics event or a web request: none, a flag, a whole number, a single or double
/// precision number, a text, a list of texts or a nested map. Single precision is kept apart so that the two
/// writers can give it in its own shortest form or widened.
using EventValue =
    std::variant<std::monostate, bool, int64_t, float, double, std::string, StringList, std::shared_ptr<EventInfo>>;

/// A map from text to value that keeps insertion order, as events and request bodies need.
class EventInfo {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventInfo() = default;
    EventInfo(std::initializer_list<Entry> entries);

    /// Adds the entry, or replaces the value of one with that key in its place.
    void Set(std::string_view key, EventValue value);
    const EventValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    void Clear() { m_Entries.clear(); }

    size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool operator==(const EventInfo& other) const;

private:
    std::vector<Entry> m_Entries;
};

/// How the writers give single-precision numbers: as the float's own shortest text, or widened to double first.
enum class FloatForm { Shortest, Widened };

/// Compact JSON of a value. With underscoreKeys every map key, nested ones too, goes through
/// PascalToUnderscoreCase, as the ObjectToJson settings do.
std::string ToJson(const EventValue& value, FloatForm form = FloatForm::Shortest, bool underscoreKeys = false);
std::string ToJson(const EventInfo& info, FloatForm form = FloatForm::Shortest, bool underscoreKeys = false);
/// The value as a line of text for the log: empty for none, numbers as JSON gives them, texts as they are.
std::string ToText(const EventValue& value);
/// A shared map, for a nested value.
std::shared_ptr<EventInfo> MakeMap(EventInfo info);

}  // namespace KavoBiz
