#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/pack/bundle_output.h"

namespace Pack {

/// Results of the slow steps (art, animations, sounds) kept in the output folder under the hash of every file
/// they were made from, so that a pack redoes only what changed. The index holds what each result is (paths,
/// GUIDs, types, MD5s); the bytes stay in the result's file until a bundle that changed needs them.
class BakeCache {
public:
    explicit BakeCache(std::string folder);

    /// The cached result for a source when none of its inputs changed.
    std::optional<std::vector<PackedAsset>> Find(const std::string& source);
    /// Stores a result with the files it was made from (the source itself first), and notes each asset's MD5
    /// on it, so that later packs need not hash the bytes again.
    void Store(const std::string& source, const std::vector<std::string>& inputs, std::vector<PackedAsset>& assets);
    /// Writes the index, unless it would not change; entries not used by this pack are dropped.
    void Save();

private:
    /// One asset of a result: what it is, and where its bytes lie in the result's file.
    struct Stored {
        std::string path;
        std::string guid;
        std::string type;
        std::string md5;
        size_t offset = 0;
        size_t size = 0;
    };
    struct Entry {
        std::string key;
        std::vector<std::string> inputs;
        std::vector<Stored> assets;
    };
    /// The MD5 of a file's content, read once a pack however many results name it; empty for a missing file.
    const std::string& FileHash(const std::string& file);
    std::string KeyOf(const std::vector<std::string>& inputs);

    std::string m_Folder;
    std::map<std::string, Entry> m_Entries;
    std::map<std::string, Entry> m_Used;
    std::map<std::string, std::string> m_FileHashes;
    bool m_Changed = false;  // a result was stored since the index was read
};

}  // namespace Pack
