#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/async_operation.h"

namespace Engine {

class WebRequest;

/// Downloaded bundles kept on disk by (name, version hash), as <folder>/<name>/<hash>.bundle. The version hash
/// is the digest of the bundle's bytes (BundleDigest). A download goes to a temporary file, is checked against
/// that digest, and only then renamed into place, so a half-written or altered file is never listed. One cut off
/// on the way is continued by the next download of that version. Names and hashes from outside are checked: none
/// can reach outside the folder.
class BundleCache {
public:
    static constexpr const char* EXTENSION = ".bundle";
    /// A download fails when no byte has come for this long; it has no limit as a whole.
    static constexpr float STALL_SECONDS = 30.0f;

    /// The folder of the cache; "bundles" in the app's cache folder unless another is set.
    static void SetFolder(std::string folder);
    static const std::string& Folder();

    /// A hash is 32 hex digits; a name is one or more plain path segments.
    static bool IsValidName(std::string_view name);
    static bool IsValidHash(std::string_view hash);

    static bool IsCached(std::string_view name, std::string_view hash);
    /// Where that version lives, or empty when it is not cached.
    static std::string CachedPath(std::string_view name, std::string_view hash);
    /// The cached version hashes of a name, sorted.
    static std::vector<std::string> CachedVersions(std::string_view name);
    /// Removes every cached version of the name except keepHash, and partial downloads of the others; false
    /// when one could not be removed.
    static bool RemoveAllBut(std::string_view name, std::string_view keepHash);
    /// Removes one cached version, such as one that no longer opens, so that the next download fetches it
    /// again; false when it was there and could not be removed.
    static bool Evict(std::string_view name, std::string_view hash);
    static bool ClearAll();

    /// Takes the version from the cache when it is there, with no network; downloads it otherwise, and lists it
    /// only when its bytes have that hash as their digest. A crc32 of 0 skips the checksum.
    static std::shared_ptr<class BundleDownload> Download(std::string url, std::string name, std::string hash,
                                                          uint32_t crc32);
};

/// A cached download in progress; FilePath() is the cached file once it succeeds. Dropping it aborts.
class BundleDownload final : public AsyncOperation {
public:
    ~BundleDownload() override;
    const std::string& FilePath() const { return m_FilePath; }
    bool WasCached() const { return m_WasCached; }

private:
    friend class BundleCache;
    bool Step() override;
    bool Finish();

    std::string m_Url, m_Name, m_Hash, m_Temporary, m_FilePath;
    bool m_OwnsPartial = false;  // this download alone continues the version's partial file
    uint32_t m_Crc = 0;
    bool m_WasCached = false;
    std::shared_ptr<WebRequest> m_Request;
};

/// The CRC-32 (as zip files use it) of a file, or none when it cannot be read.
std::optional<uint32_t> FileCrc32(const std::string& filePath);

/// A bundle's version hash: the first 128 bits of the SHA-256 of its bytes, as 32 lower-case hex digits. The
/// packer writes it into the bundle map; a download must match it.
std::string BundleDigest(const uint8_t* bytes, size_t size);
/// The same of a file, or none when it cannot be read.
std::optional<std::string> FileBundleDigest(const std::string& filePath);

}  // namespace Engine
