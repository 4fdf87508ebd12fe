#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/pack/bundle_output.h"

namespace Pack {

/// Results of the slow steps (art, animations, sounds) kept in the output folder under the hash of every file
/// they were made from, so that a pack redoes only what changed. The index holds what each result is (paths,
/// GUIDs, types, MD5s); the bytes stay in the result's file until a bundle that changed needs them.
///
/// A result may be made of parts, each cached under its own name with its own inputs (an animation's characters,
/// each drawn from its own SVG): when one input changes, only the parts made from it are baked again. Entries are
/// named by the caller; any thread may find and store them.
class BakeCache {
public:
    explicit BakeCache(std::string folder);

    /// Reads the index the last pack left; without one, or with one of another format, every lookup misses.
    void Load();

    /// The cached result for a name when none of its inputs changed and every file it needs is still there; for a
    /// result made of parts, its parts' results joined in order.
    std::optional<std::vector<PackedAsset>> Find(const std::string& name);
    /// Stores a result with the files it was made from, and notes each asset's MD5 on it, so that later packs need
    /// not hash the bytes again. `present`: files whose content the result does not depend on, but which must
    /// still be there (sounds that it names by their path).
    void Store(const std::string& name, const std::vector<std::string>& inputs, std::vector<PackedAsset>& assets,
               const std::vector<std::string>& present = {});
    /// Stores a result that is its parts' results joined, each part already stored under its own name.
    void StoreJoined(const std::string& name, const std::vector<std::string>& inputs,
                     const std::vector<std::string>& parts, const std::vector<std::string>& present = {});
    /// Reads and hashes files that results will name as inputs, side by side, ahead of the lookups.
    void HashFiles(const std::vector<std::string>& files);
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
        std::vector<std::string> present;
        std::vector<Stored> assets;  // in the file named by the key
        std::vector<std::string> parts;
    };
    /// The MD5 of a file's content, read once a pack however many results name it; empty for a missing file.
    const std::string& FileHash(const std::string& file);
    /// The hash of a result's name, its inputs' contents and the others' paths; empty when one of them is missing.
    std::string KeyOf(const std::string& name, const std::vector<std::string>& inputs,
                      const std::vector<std::string>& present);
    /// An entry's assets, or none when its inputs changed or its bytes are gone; marks it (and its parts) used.
    std::optional<std::vector<PackedAsset>> FindLocked(const std::string& name);

    std::string m_Folder;
    std::mutex m_Lock;  // over everything below
    std::map<std::string, Entry> m_Entries;
    std::map<std::string, Entry> m_Used;
    std::map<std::string, std::string> m_FileHashes;
    bool m_Changed = false;  // a result was stored since the index was read
};

}  // namespace Pack
