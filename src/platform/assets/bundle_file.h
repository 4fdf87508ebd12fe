#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data.h"

namespace Engine {

using Bytes = std::vector<uint8_t>;

/// One asset packed in a bundle: where it was authored, its identity, its type and the archive entry holding it.
struct BundleEntry {
    std::string Path;
    std::string Guid;
    std::string Type;
    std::string File;
};

/// One scene packed in a bundle, stored as the JSON of its Data.
struct BundleScene {
    std::string Path;
    std::string File;
};

/// True when an archive entry name stays inside the folder it would be extracted to: relative, no "..", no
/// backslashes, drive letters, empty segments or control characters.
bool IsSafeEntryName(std::string_view name);

/// Packs assets and scenes into a bundle file: a zip archive holding "manifest.json" and one entry per asset or
/// scene. The same inputs always give the same bytes, whatever the clock or the order of the calls.
class BundleWriter {
public:
    /// Adds an asset's bytes; false (with the reason) for an empty path, a GUID that is not a plain name, or a
    /// path or GUID that is already in.
    bool AddAsset(std::string path, std::string guid, std::string type, Bytes bytes, std::string* error = nullptr);
    /// Adds an asset whose bytes are those of its entry in the earlier bundle that ToBytes is given, copied from it
    /// still compressed: for a caller that knows the asset unchanged and need not even read it. ToBytes fails when
    /// that bundle lacks the entry.
    bool AddEarlierAsset(std::string path, std::string guid, std::string type, std::string* error = nullptr);
    /// Adds a scene; false when the path is empty or already in.
    bool AddScene(std::string path, const Data& scene, std::string* error = nullptr);

    /// The whole bundle file. Entries whose bytes equal those of the same entry in `earlier`, a bundle made by
    /// this writer, are copied from it still compressed: the same bytes as compressing them again, only without
    /// the cost. An `earlier` that cannot be read is ignored.
    std::optional<Bytes> ToBytes(std::string* error = nullptr, const Bytes* earlier = nullptr) const;
    /// Writes the bundle to a temporary file beside `filePath` and renames it, so a reader never sees half a file.
    bool Write(const std::string& filePath, std::string* error = nullptr) const;

private:
    std::string ManifestJson() const;

    struct Asset {
        BundleEntry Entry;
        Bytes Content;
        bool Earlier = false;  // the content is the earlier bundle's
    };
    struct Scene {
        BundleScene Entry;
        std::string Json;
    };
    std::map<std::string, Asset> m_Assets;  // by path: the order of the calls never changes the bytes
    std::map<std::string, std::string> m_GuidPaths;
    std::vector<Scene> m_Scenes;  // in path order
};

/// Reads a bundle file written by BundleWriter. Anything malformed (a truncated or corrupt archive, a bad
/// manifest, an unsafe entry name, a checksum that does not match) is an error, never a crash.
class BundleReader {
public:
    BundleReader();
    ~BundleReader();
    BundleReader(BundleReader&&) noexcept;
    BundleReader& operator=(BundleReader&&) noexcept;

    bool Open(const std::string& filePath, std::string* error = nullptr);
    bool OpenBytes(Bytes bytes, std::string* error = nullptr);
    bool IsOpen() const;
    void Close();

    const std::vector<BundleEntry>& Entries() const { return m_Entries; }
    const std::vector<BundleScene>& Scenes() const { return m_Scenes; }
    const BundleEntry* FindByPath(std::string_view path) const;
    const BundleEntry* FindByGuid(std::string_view guid) const;
    const BundleScene* FindScene(std::string_view path) const;

    std::optional<Bytes> Read(const BundleEntry& entry, std::string* error = nullptr) const;
    std::optional<Bytes> ReadByPath(std::string_view path, std::string* error = nullptr) const;
    std::optional<Bytes> ReadByGuid(std::string_view guid, std::string* error = nullptr) const;
    std::optional<Data> ReadScene(std::string_view path, std::string* error = nullptr) const;

private:
    struct Archive;
    bool ReadManifest(std::string* error);
    std::optional<Bytes> ReadFile(const std::string& file, std::string* error) const;

    std::unique_ptr<Archive> m_Archive;
    std::vector<BundleEntry> m_Entries;
    std::vector<BundleScene> m_Scenes;
    const BundleEntry* FindIn(const std::vector<uint32_t>& order, std::string BundleEntry::*key,
                              std::string_view value) const;

    // Entry numbers sorted by GUID and by path: a scene resolves thousands of references, each through one of these.
    std::vector<uint32_t> m_ByGuid;
    std::vector<uint32_t> m_ByPath;
};

}  // namespace Engine
