/*
 * Stores downloaded bundles on disk as one file per name and version hash, and fetches the ones it
 * lacks. A BundleDownload looks in the cache on its first step and otherwise transfers into the
 * downloads folder, polling the request once a frame. Finish then checks the file and renames it
 * to its final place, so lookups by path never meet a half-written one. Downloads in progress
 * share s_Partials, which lets one of them at a time own the resumable file of a version.
 */
#include "platform/assets/bundle_cache.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/assets/bundle_file.h"
#include "platform/storage/paths.h"
#include "platform/web/web_request.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t HASH_DIGITS = 32;
constexpr size_t DIGEST_BYTES = HASH_DIGITS / 2;
constexpr const char* DOWNLOADING_FOLDER = ".downloading";  // never a valid name, so never listed
constexpr size_t CRC_CHUNK_BYTES = 64 * 1024;
constexpr const char* DEFAULT_SUBFOLDER = "bundles";  // inside the app's cache folder

std::string& ChosenFolder() {
    static std::string folder;
    return folder;
}

const std::string& CacheFolder() {
    // The default is worked out on first need and then remembered. While the app's cache path is
    // still empty the result stays empty too, and a later call tries again.
    if (ChosenFolder().empty() && !Paths::Cache().empty())
        ChosenFolder() = (fs::path(Paths::Cache()) / DEFAULT_SUBFOLDER).string();
    return ChosenFolder();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: tolower is undefined for negative values, which a plain char
    // can have.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

fs::path NameFolder(std::string_view name) {
    return fs::path(CacheFolder()) / std::string(name);
}

fs::path VersionPath(std::string_view name, std::string_view hash) {
    // The hash is lowered so that both spellings lead to one file. A name with slashes becomes
    // nested folders.
    return NameFolder(name) / (Lower(hash) + BundleCache::EXTENSION);
}

fs::path DownloadingFolder() {
    return fs::path(CacheFolder()) / DOWNLOADING_FOLDER;
}

// A name's folders flattened into one file name, for the downloads folder.
std::string FlatName(std::string_view name) {
    std::string flat(name);
    std::replace(flat.begin(), flat.end(), '/', '_');
    return flat;
}

// The versions whose partial file a running download is continuing: a second download of one writes apart.
std::mutex s_PartialsMutex;
// Holds the full temporary paths. Step inserts one, and Finish or the destructor takes it out,
// under the mutex.
std::set<std::string> s_Partials;

std::string HexOf(const unsigned char* bytes, size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < count; ++i) {
        // The high four bits come first: byte 175 is 10 and 15, giving "af".
        hex += DIGITS[bytes[i] >> 4];
        hex += DIGITS[bytes[i] & 15];
    }
    return hex;
}

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::optional<uint32_t> FileCrc32(const std::string& filePath) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filePath.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<Bytef> buffer(CRC_CHUNK_BYTES);
    // fread returns 0 both at the end of the file and on an error; the ferror check below tells
    // them apart, so a partly read file gives no checksum. An empty file gives 0.
    while (size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        crc = crc32(crc, buffer.data(), static_cast<uInt>(got));
    if (std::ferror(file.get()))
        return std::nullopt;
    return static_cast<uint32_t>(crc);
}

std::string BundleDigest(const uint8_t* bytes, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes, size, digest, &length, EVP_sha256(), nullptr);
    // Only the first 16 of SHA-256's 32 bytes are used, which makes the 32 hex digits that
    // IsValidHash expects.
    return HexOf(digest, DIGEST_BYTES);
}

// Gives the same text as BundleDigest for the same bytes, but reads the file in chunks, so a large
// bundle need not fit in memory.
std::optional<std::string> FileBundleDigest(const std::string& filePath) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filePath.c_str(), "rb"), &std::fclose);
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    std::vector<unsigned char> buffer(CRC_CHUNK_BYTES);
    while (size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        EVP_DigestUpdate(context.get(), buffer.data(), got);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (std::ferror(file.get()) || EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return std::nullopt;
    return HexOf(digest, DIGEST_BYTES);
}

void BundleCache::SetFolder(std::string folder) {
    // Setting an empty folder brings back the default on the next use.
    ChosenFolder() = std::move(folder);
}

const std::string& BundleCache::Folder() {
    return CacheFolder();
}

bool BundleCache::IsValidName(std::string_view name) {
    if (!IsSafeEntryName(name))
        return false;
    // No segment may start with a dot: that keeps names off hidden and temporary folders.
    if (name.front() == '.' || name.find("/.") != std::string_view::npos)
        return false;
    return true;
}

bool BundleCache::IsValidHash(std::string_view hash) {
    // Upper-case digits are accepted as well; paths and comparisons use the lowered form.
    return hash.size() == HASH_DIGITS &&
           std::all_of(hash.begin(), hash.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool BundleCache::IsCached(std::string_view name, std::string_view hash) {
    return !CachedPath(name, hash).empty();
}

std::string BundleCache::CachedPath(std::string_view name, std::string_view hash) {
    // Checked before a path is built, because the name and hash become parts of it.
    if (CacheFolder().empty() || !IsValidName(name) || !IsValidHash(hash))
        return {};
    std::error_code code;
    fs::path path = VersionPath(name, hash);
    // Tests just that the file exists; its contents were verified before Finish moved it here. A
    // file system error counts as not cached.
    return fs::is_regular_file(path, code) ? path.string() : std::string();
}

std::vector<std::string> BundleCache::CachedVersions(std::string_view name) {
    std::vector<std::string> versions;
    if (CacheFolder().empty() || !IsValidName(name))
        return versions;
    std::error_code code;
    // With a missing folder the error code is set and the loop does not run. The filter skips
    // subfolders, which belong to longer names: "ui" may hold the folder of "ui/icons".
    for (const auto& item : fs::directory_iterator(NameFolder(name), code)) {
        std::string hash = item.path().stem().string();
        if (item.is_regular_file() && item.path().extension() == EXTENSION && IsValidHash(hash))
            versions.push_back(hash);
    }
    std::sort(versions.begin(), versions.end());
    return versions;
}

bool BundleCache::RemoveAllBut(std::string_view name, std::string_view keepHash) {
    bool ok = true;
    for (const std::string& hash : CachedVersions(name)) {
        if (hash == Lower(keepHash))
            continue;
        std::error_code code;
        // The removal stands before "&& ok" so that it is still tried after an earlier one has
        // failed.
        ok = fs::remove(VersionPath(name, hash), code) && ok;
    }
    // Partial downloads of other versions will never be continued.
    std::error_code code;
    std::string prefix = FlatName(name) + "-";
    std::string kept = prefix + Lower(keepHash);
    for (const auto& item : fs::directory_iterator(DownloadingFolder(), code)) {
        std::string file = item.path().filename().string();
        // The prefix alone is not enough: for "ui" it is "ui-", which also begins the files of a
        // bundle named "ui-dark". There the next 32 characters start with "dark-" and are no hash,
        // so those files stay. Numbered side files of the kept version stay too.
        if (file.starts_with(prefix) && !file.starts_with(kept) && IsValidHash(file.substr(prefix.size(), HASH_DIGITS)))
            fs::remove(item.path(), code);
    }
    return ok;
}

bool BundleCache::Evict(std::string_view name, std::string_view hash) {
    if (CacheFolder().empty() || !IsValidName(name) || !IsValidHash(hash))
        return false;
    std::error_code code;
    fs::remove(VersionPath(name, hash), code);
    // Removing a version that is not there is no error, so that gives true.
    return !code;
}

bool BundleCache::ClearAll() {
    if (CacheFolder().empty())
        return false;
    std::error_code code;
    // This takes the downloads folder along with the versions, but leaves the cache folder itself.
    for (const auto& item : fs::directory_iterator(CacheFolder(), code))
        fs::remove_all(item.path(), code);
    return !code;
}

std::shared_ptr<BundleDownload> BundleCache::Download(std::string url, std::string name, std::string hash,
                                                      uint32_t crc32) {
    auto download = std::make_shared<BundleDownload>();
    download->m_Url = std::move(url);
    download->m_Name = std::move(name);
    // Lowered here because Finish compares it with a lower-case digest. The name and hash are not
    // validated until the first step, so a bad one shows up as the operation's error.
    download->m_Hash = Lower(hash);
    download->m_Crc = crc32;
    download->Begin();
    return download;
}

BundleDownload::~BundleDownload() {
    m_Request.reset();  // aborts a running transfer, which keeps what came of it for the next download
    if (!m_Temporary.empty()) {
        std::error_code code;
        fs::remove(m_Temporary, code);
    }
    if (m_OwnsPartial) {
        // The claim is given up last, once the transfer has stopped, so that another download
        // cannot take over the path while it is in use. An owner's m_Temporary has no suffix and
        // is therefore still the key.
        std::lock_guard lock(s_PartialsMutex);
        s_Partials.erase(m_Temporary);
    }
}

bool BundleDownload::Step() {
    // Without a request this is the first step: it either ends at once, on an error or a cached
    // file, or starts the transfer and goes on to poll it.
    if (!m_Request) {
        if (BundleCache::Folder().empty()) {
            SetError("no download cache folder is set");
            return true;
        }
        if (!BundleCache::IsValidName(m_Name) || !BundleCache::IsValidHash(m_Hash)) {
            SetError("refused bundle name \"" + m_Name + "\" or hash \"" + m_Hash + "\"");
            return true;
        }
        if (std::string cached = BundleCache::CachedPath(m_Name, m_Hash); !cached.empty()) {
            m_FilePath = cached;
            m_WasCached = true;
            return true;
        }
        fs::path folder = DownloadingFolder();
        std::error_code code;
        fs::create_directories(folder, code);
        // One name a version, so that a download cut off is continued by the next; one that runs beside it
        // writes a file of its own from the start.
        m_Temporary = (folder / (FlatName(m_Name) + "-" + m_Hash)).string();
        {
            std::lock_guard lock(s_PartialsMutex);
            // insert reports true only to the first download of a path; a later one finds it taken
            // and does not own it.
            m_OwnsPartial = s_Partials.insert(m_Temporary).second;
        }
        if (!m_OwnsPartial) {
            static std::atomic<int> s_Counter = 0;
            // The counter keeps side files apart from each other: they end in "-1", "-2" and so
            // on.
            m_Temporary += "-" + std::to_string(++s_Counter);
        }
        m_Request = WebRequest::Get(m_Url);
        m_Request->SetDownloadFile(m_Temporary);
        // Only the owner may resume, since a side file has a new name and nothing to continue.
        m_Request->SetResumable(m_OwnsPartial);
        m_Request->SetStallTimeout(BundleCache::STALL_SECONDS);
        m_Request->Send();
    }
    SetProgress(m_Request->DownloadProgress());
    return m_Request->IsDone() ? Finish() : false;
}

bool BundleDownload::Finish() {
    std::error_code code;
    // The checks run in order and the first failure sets the error. An expected CRC of 0 means
    // none was given, so then the file only has to be readable; the version hash is compared in
    // either case.
    if (!m_Request->IsSuccess()) {
        SetError(m_Request->Error());
    } else if (auto crc = FileCrc32(m_Temporary); !crc || (m_Crc != 0 && *crc != m_Crc)) {
        SetError("the download of " + m_Name + " does not match its checksum");
    } else if (FileBundleDigest(m_Temporary) != m_Hash) {
        SetError("the download of " + m_Name + " does not match its version hash");
    } else {
        fs::path target = VersionPath(m_Name, m_Hash);
        fs::create_directories(target.parent_path(), code);
        // The final name appears only now, after both checks, so CachedPath cannot find an
        // unverified download.
        fs::rename(m_Temporary, target, code);
        if (code)
            SetError("cannot store " + target.string() + ": " + code.message());
        else
            m_FilePath = target.string();
    }
    // After a successful rename nothing is left under this name, and removing a missing file does
    // no harm.
    fs::remove(m_Temporary, code);
    if (m_OwnsPartial) {
        std::lock_guard lock(s_PartialsMutex);
        // Must come before m_Temporary is cleared, as the path is the key.
        s_Partials.erase(m_Temporary);
        m_OwnsPartial = false;
    }
    // An empty path tells the destructor that no file is left to remove.
    m_Temporary.clear();
    m_Request.reset();
    // Done even on failure, with the reason in Error(). StepAll does not step a finished operation
    // again, so the cleared request cannot start a second transfer.
    return true;
}

}  // namespace Engine
