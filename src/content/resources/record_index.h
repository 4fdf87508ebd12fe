#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace KavoCore::Resources {

/// One table from asset path and GUID to a record's position, shared by the resource and scene maps. Paths and
/// GUIDs live side by side, so either kind of key finds the record. The keys are views of the records' own
/// texts, not copies (the app's map holds thousands, read before the first picture), so the index belongs to the
/// one list it was built on, which must stay as it is: it is neither copied nor moved.
class RecordIndex {
public:
    RecordIndex() = default;
    RecordIndex(const RecordIndex&) = delete;
    RecordIndex& operator=(const RecordIndex&) = delete;

    /// Each record's path, then its GUID. A key met twice, or an absent one, is a broken map: it raises.
    template <class Value>
    void Build(const std::vector<Value>& values) {
        m_Positions.clear();
        m_Positions.reserve(values.size() * 2);
        for (size_t i = 0; i < values.size(); ++i) {
            Add(values[i].AssetPath, i);
            Add(values[i].Guid, i);
        }
    }

    /// A copy of the record the key names, or one whose fields are all absent. An absent key raises.
    template <class Value>
    Value Find(const std::vector<Value>& values, const std::optional<std::string>& key) const {
        if (!key)
            throw std::invalid_argument("key");
        auto found = m_Positions.find(*key);
        return found != m_Positions.end() && found->second < values.size() ? values[found->second] : Value{};
    }

private:
    void Add(const std::optional<std::string>& key, size_t position) {
        if (!key)
            throw std::invalid_argument("a map record without a key");
        if (!m_Positions.emplace(*key, position).second)
            throw std::invalid_argument("a key that is already in the map: " + *key);
    }

    std::unordered_map<std::string_view, size_t> m_Positions;
};

/// A text that is present and not empty.
inline bool HasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace KavoCore::Resources
