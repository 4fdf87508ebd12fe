#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/pack/bundle_output.h"

namespace Pack {

/// Results of the slow steps (art, animations, sounds) kept in the output folder under the hash of every file
/// they were made from, so that a pack redoes only what changed.
class BakeCache {
public:
    explicit BakeCache(std::string folder);

    /// The cached result for a source when none of its inputs changed.
    std::optional<std::vector<PackedAsset>> Find(const std::string& source);
    /// Stores a result with the files it was made from (the source itself first), and notes each asset's MD5
    /// on it, so that later packs need not hash the bytes again.
    void Store(const std::string& source, const std::vector<std::string>& inputs, std::vector<PackedAsset>& assets);
    /// Writes the index; entries not used by this pack are dropped.
    void Save();

private:
    struct Entry {
        std::string key;
        std::vector<std::string> inputs;
    };
    /// The MD5 of a file's content, read once a pack however many results name it; empty for a missing file.
    const std::string& FileHash(const std::string& file);
    std::string KeyOf(const std::vector<std::string>& inputs);

    std::string m_Folder;
    std::map<std::string, Entry> m_Entries;
    std::map<std::string, Entry> m_Used;
    std::map<std::string, std::string> m_FileHashes;
};

}  // namespace Pack
