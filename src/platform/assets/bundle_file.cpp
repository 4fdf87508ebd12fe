/*
 * Packs assets and scenes into a zip archive and reads them back, with a JSON manifest that ties
 * paths and GUIDs to archive entries. The writer gathers its input in path order and touches
 * libzip only in ToBytes, which adds the manifest, assets and scenes to an in-memory archive,
 * taking compressed entries from an earlier bundle where it can. libzip reads the lent buffers
 * when the archive is closed, so they must live until then. The reader checks entry names and the
 * manifest while opening, and inflates assets and scenes only when asked. Failures return false or
 * an empty optional, with the reason in an optional string.
 */
#include "platform/assets/bundle_file.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Engine {

namespace {

constexpr const char* MANIFEST_FILE = "manifest.json";
// Written into the manifest's format field and compared for equality on reading, so raising it
// makes this reader refuse bundles that carry the old number.
constexpr int MANIFEST_FORMAT = 1;
// Every entry carries the same time stamp (1980-01-01 00:00, the zip epoch) so the clock never changes the bytes.
constexpr zip_uint16_t FIXED_DOS_TIME = 0;
// Packed the MS-DOS way: day in bits 0 to 4, month from bit 5, years since 1980 from bit 9. The
// value 33 is thus day 1, month 1, year 0.
constexpr zip_uint16_t FIXED_DOS_DATE = (1 << 5) | 1;
// The Unix mode sits in the upper 16 bits of the attributes, hence the shift.
constexpr zip_uint32_t FILE_ATTRIBUTES = 0100644u << 16;  // a plain file, rw-r--r--
// Entries lent by an earlier bundle keep the compression they were made with: a change here needs every
// bundle written afresh (the packer: a new cache format).
constexpr zip_uint32_t DEFLATE_LEVEL = 6;
// Refuse to allocate for an entry claiming more than this; a corrupt header must not exhaust memory.
constexpr zip_uint64_t MAX_ENTRY_BYTES = zip_uint64_t{1} << 30;  // bytes
// Applies to a GUID, which becomes the last part of its entry's name: 64 characters pass, 65 do
// not.
constexpr size_t MAX_GUID_LENGTH = 64;

// Returns false so that a check can report and leave in one statement; functions returning an
// optional call it for the message alone. A null error drops the message.
bool Fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    return false;
}

// zip_open reports a bare code, which needs a zip_error_t to become text. The text is copied into
// a string before zip_error_fini, since libzip's pointer belongs to that object.
std::string ZipErrorText(int code) {
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    std::string text = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return text;
}

// The GUID is appended to "assets/" unchanged, so a slash or dots in it could change where the
// entry points. The ranges are spelled out so that the locale has no say in what counts as a
// letter.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > MAX_GUID_LENGTH)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Gives an added entry the fixed metadata that keeps the bytes independent of the clock and the machine.
bool Describe(zip_t* zip, zip_int64_t index, const std::string& name, bool compress, std::string* error) {
    auto at = static_cast<zip_uint64_t>(index);
    // An entry copied from an earlier bundle arrives already compressed, so callers pass compress
    // as false for it and only fresh data gets the method and level.
    if (zip_file_set_dostime(zip, at, FIXED_DOS_TIME, FIXED_DOS_DATE, 0) != 0 ||
        zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX, FILE_ATTRIBUTES) != 0 ||
        (compress && zip_set_file_compression(zip, at, ZIP_CM_DEFLATE, DEFLATE_LEVEL) != 0))
        return Fail(error, std::string("cannot describe ") + name + ": " + zip_strerror(zip));
    return true;
}

// An earlier bundle, opened to lend its compressed entries to a new one; it must stay open until the new
// archive is closed.
class EarlierArchive {
public:
    // A copy would discard the same zip_t twice.
    EarlierArchive(const EarlierArchive&) = delete;
    // Borrows the bytes: the 0 tells libzip not to free them, so the caller's buffer must outlive
    // this object. Missing, empty or unreadable bytes leave m_Zip null, after which Matching and
    // Find answer -1. That costs AddFile only the reuse, but makes AddEarlierFile fail.
    explicit EarlierArchive(const Bytes* bytes) {
        if (!bytes || bytes->empty())
            return;
        zip_error_t zipError;
        zip_error_init(&zipError);
        if (zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, &zipError)) {
            // A successful open takes over the source; a failed one leaves it with the caller, who
            // must free it.
            m_Zip = zip_open_from_source(source, ZIP_RDONLY, &zipError);
            if (!m_Zip)
                zip_source_free(source);
        }
        zip_error_fini(&zipError);
    }
    ~EarlierArchive() {
        if (m_Zip)
            zip_discard(m_Zip);
    }

    // The index of the entry `name` when it holds exactly `bytes` compressed, else -1. The entry is read back
    // and compared in full: a matching size and checksum alone could still hide a change.
    zip_int64_t Matching(const std::string& name, const void* bytes, size_t size) {
        if (!m_Zip)
            return -1;
        zip_int64_t index = zip_name_locate(m_Zip, name.c_str(), 0);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The cheap tests come first, so an entry of another size is never inflated. One that is
        // not deflated is turned down too, since fresh entries are set to deflate and a copy would
        // differ.
        if (index < 0 || zip_stat_index(m_Zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || stat.size != size ||
            stat.comp_method != ZIP_CM_DEFLATE)
            return -1;
        zip_file_t* file = zip_fopen_index(m_Zip, static_cast<zip_uint64_t>(index), 0);
        if (!file)
            return -1;
        m_Scratch.resize(size);
        zip_int64_t read = zip_fread(file, m_Scratch.data(), size);
        zip_fclose(file);
        bool same = read >= 0 && static_cast<size_t>(read) == size && std::memcmp(m_Scratch.data(), bytes, size) == 0;
        return same ? index : -1;
    }

    // The index of the entry `name`, whatever it holds, else -1.
    zip_int64_t Find(const std::string& name) const { return m_Zip ? zip_name_locate(m_Zip, name.c_str(), 0) : -1; }

    zip_t* Zip() const { return m_Zip; }

private:
    zip_t* m_Zip = nullptr;
    // Holds the inflated entry during Matching; kept between calls so that its memory can be
    // reused.
    Bytes m_Scratch;
};

// Adds one file with fixed metadata, copied still compressed from the earlier bundle when it holds the same
// bytes; the bytes must live until the archive is closed.
bool AddFile(zip_t* zip, const std::string& name, const void* bytes, size_t size, EarlierArchive& earlier,
             std::string* error) {
    zip_int64_t reused = earlier.Matching(name, bytes, size);
    // Start 0 with length -1 stands for the whole entry. The buffer source gets 0 as its last
    // argument, so libzip borrows the bytes and does not free them.
    zip_source_t* source = reused >= 0 ? zip_source_zip(zip, earlier.Zip(), static_cast<zip_uint64_t>(reused), 0, 0, -1)
                                       : zip_source_buffer(zip, bytes, size, 0);
    if (!source)
        return Fail(error, std::string("cannot add ") + name + ": " + zip_strerror(zip));
    zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // zip_file_add takes over the source only when it succeeds, so a refused one must be freed
        // here.
        zip_source_free(source);
        return Fail(error, std::string("cannot add ") + name + ": " + zip_strerror(zip));
    }
    return Describe(zip, index, name, reused < 0, error);
}

// Adds the earlier bundle's entry `name` as it stands, still compressed.
bool AddEarlierFile(zip_t* zip, const std::string& name, EarlierArchive& earlier, std::string* error) {
    zip_int64_t index = earlier.Find(name);
    // Unlike in AddFile, a missing entry is an error, as there are no bytes to fall back on.
    // Without a readable earlier bundle Find gives -1 and the call ends here too.
    if (index < 0)
        return Fail(error, "the earlier bundle has no " + name);
    zip_source_t* source = zip_source_zip(zip, earlier.Zip(), static_cast<zip_uint64_t>(index), 0, 0, -1);
    if (!source)
        return Fail(error, std::string("cannot add ") + name + ": " + zip_strerror(zip));
    zip_int64_t added = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        zip_source_free(source);
        return Fail(error, std::string("cannot add ") + name + ": " + zip_strerror(zip));
    }
    return Describe(zip, added, name, false, error);
}

// A zip archive written into memory; whatever is left unfinished is discarded.
class MemoryArchive {
public:
    MemoryArchive(const MemoryArchive&) = delete;
    MemoryArchive() = default;
    // The archive goes before the source it writes to. After a successful Finish only the
    // reference kept by Start is left to give back.
    ~MemoryArchive() {
        if (m_Zip)
            zip_discard(m_Zip);
        if (m_Source)
            zip_source_free(m_Source);
    }

    zip_t* Start(std::string* error) {
        zip_error_t zipError;
        zip_error_init(&zipError);
        m_Source = zip_source_buffer_create(nullptr, 0, 0, &zipError);
        if (m_Source) {
            zip_source_keep(m_Source);  // the bytes must outlive the archive that writes them
            m_Zip = zip_open_from_source(m_Source, ZIP_TRUNCATE, &zipError);
        }
        if (!m_Zip)
            Fail(error, std::string("cannot start an archive: ") + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return m_Zip;
    }

    // Needs a Start that succeeded, and can be called once only, since success clears m_Zip.
    // zip_close does the actual compressing and writing, so trouble in a lent source can first
    // show up here, long after it was added.
    std::optional<Bytes> Finish(std::string* error) {
        if (zip_close(m_Zip) != 0) {
            // A failed close leaves the archive open: its error text can still be read, and the
            // destructor discards it.
            Fail(error, std::string("cannot write the archive: ") + zip_strerror(m_Zip));
            return std::nullopt;
        }
        // zip_close has freed the archive, so the destructor must not discard it again.
        m_Zip = nullptr;
        zip_stat_t stat;
        zip_stat_init(&stat);
        Bytes bytes;
        bool ok = zip_source_stat(m_Source, &stat) == 0 && zip_source_open(m_Source) == 0;
        if (ok) {
            bytes.resize(stat.size);
            zip_int64_t read = zip_source_read(m_Source, bytes.data(), bytes.size());
            zip_source_close(m_Source);
            // A short read counts as a failure, so a cut-off archive is never returned.
            ok = read >= 0 && static_cast<zip_uint64_t>(read) == stat.size;
        }
        if (!ok) {
            Fail(error, "cannot read the written archive");
            return std::nullopt;
        }
        return bytes;
    }

private:
    zip_source_t* m_Source = nullptr;
    zip_t* m_Zip = nullptr;
};

// The index is the scene's place in path order, and ManifestJson and ToBytes must number alike, or
// the manifest would point at the wrong JSON. With scenes a and c as 0 and 1, adding b moves c to
// scenes/2.json; the earlier bundle has no entry of that name, so c is compressed afresh.
std::string SceneFile(size_t index) {
    return "scenes/" + std::to_string(index) + ".json";
}

}  // namespace

bool IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    // A char may be signed, which makes bytes from 0x80 up negative; c >= 0 keeps them from
    // counting as control characters, so UTF-8 names pass.
    if (std::any_of(name.begin(), name.end(), [](char c) { return c == '\\' || c == ':' || (c >= 0 && c < ' '); }))
        return false;
    size_t start = 0;
    // For "a/b" the segments are "a" from 0 and "b" from 2; start is then 4, past the size of 3,
    // and the loop ends. For "a//b" the second segment is empty and the name is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

bool BundleWriter::AddAsset(std::string path, std::string guid, std::string type, Bytes bytes, std::string* error) {
    // The checks all come before the first change, so a refused asset leaves the writer as it was.
    if (path.empty())
        return Fail(error, "an asset needs a path");
    if (!IsPlainName(guid))
        return Fail(error, "asset " + path + ": GUID \"" + guid + "\" must be letters, digits, '-' or '_'");
    if (m_Assets.count(path))
        return Fail(error, "asset " + path + " is already in the bundle");
    // Two assets with one GUID would also share one entry name, so a GUID must be as unique as a
    // path.
    if (auto used = m_GuidPaths.find(guid); used != m_GuidPaths.end())
        return Fail(error, "asset " + path + ": GUID " + guid + " is already used by " + used->second);
    std::string file = "assets/" + guid;
    // Filled in before guid and path are moved from below; path itself is moved last, after Asset
    // has copied it.
    m_GuidPaths[guid] = path;
    Asset asset{{path, std::move(guid), std::move(type), std::move(file)}, std::move(bytes)};
    m_Assets.emplace(std::move(path), std::move(asset));
    return true;
}

bool BundleWriter::AddEarlierAsset(std::string path, std::string guid, std::string type, std::string* error) {
    // path is moved into AddAsset, so a copy is kept to find the asset again.
    std::string key = path;
    if (!AddAsset(std::move(path), std::move(guid), std::move(type), {}, error))
        return false;
    // The content was added empty; this flag sends ToBytes to AddEarlierFile, where otherwise an
    // entry of zero bytes would be written.
    m_Assets.at(key).Earlier = true;
    return true;
}

bool BundleWriter::AddScene(std::string path, const Data& scene, std::string* error) {
    if (path.empty())
        return Fail(error, "a scene needs a path");
    for (const Scene& existing : m_Scenes)
        if (existing.Entry.Path == path)
            return Fail(error, "scene " + path + " is already in the bundle");
    // Inserting at the sorted place keeps path order whatever the order of the calls, and that
    // order decides the scene numbers.
    auto at = std::upper_bound(m_Scenes.begin(), m_Scenes.end(), path,
                               [](const std::string& key, const Scene& item) { return key < item.Entry.Path; });
    // The scene becomes JSON here, so later changes to the caller's Data do not reach the bundle.
    m_Scenes.insert(at, {{std::move(path), {}}, scene.ToJson()});
    return true;
}

std::string BundleWriter::ManifestJson() const {
    Data manifest = Data::MakeObject();
    manifest["format"] = MANIFEST_FORMAT;
    Data& assetList = manifest["assets"] = Data::MakeArray();
    for (const auto& [path, asset] : m_Assets) {
        Data& item = assetList.Append(Data::MakeObject());
        item["path"] = asset.Entry.Path;
        item["guid"] = asset.Entry.Guid;
        item["type"] = asset.Entry.Type;
        item["file"] = asset.Entry.File;
    }
    Data& sceneList = manifest["scenes"] = Data::MakeArray();
    for (size_t i = 0; i < m_Scenes.size(); ++i) {
        Data& item = sceneList.Append(Data::MakeObject());
        item["path"] = m_Scenes[i].Entry.Path;
        item["file"] = SceneFile(i);
    }
    return manifest.ToJson(1);
}

std::optional<Bytes> BundleWriter::ToBytes(std::string* error, const Bytes* earlier) const {
    // The manifest text, the lender and the archive are declared in this order because destruction
    // runs the other way: the archive goes first, while the buffers and the earlier bundle it
    // borrows from still exist.
    const std::string manifest = ManifestJson();
    EarlierArchive lender(earlier);
    MemoryArchive archive;
    zip_t* zip = archive.Start(error);
    bool ok = zip && AddFile(zip, MANIFEST_FILE, manifest.data(), manifest.size(), lender, error);
    // ok is tested before each step, so the first failure stops the adding and its message is the
    // one reported.
    for (auto at = m_Assets.begin(); ok && at != m_Assets.end(); ++at) {
        const Asset& asset = at->second;
        ok = asset.Earlier ? AddEarlierFile(zip, asset.Entry.File, lender, error)
                           : AddFile(zip, asset.Entry.File, asset.Content.data(), asset.Content.size(), lender, error);
    }
    for (size_t i = 0; ok && i < m_Scenes.size(); ++i)
        ok = AddFile(zip, SceneFile(i), m_Scenes[i].Json.data(), m_Scenes[i].Json.size(), lender, error);
    return ok ? archive.Finish(error) : std::nullopt;
}

// Gives ToBytes no earlier bundle, so a writer holding an asset from AddEarlierAsset fails here.
bool BundleWriter::Write(const std::string& filePath, std::string* error) const {
    std::optional<Bytes> bytes = ToBytes(error);
    if (!bytes)
        return false;
    const std::string temporary = filePath + ".part";
    {
        // The stream has its own block so that the file is closed before the rename, which Windows
        // can refuse for an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        // Covers a failed open as well, since the stream then stays in its failed state through
        // write and flush.
        if (!out.flush())
            return Fail(error, "cannot write " + temporary);
    }
    std::error_code code;
    std::filesystem::rename(temporary, filePath, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        return Fail(error, "cannot rename " + temporary + " to " + filePath);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

struct BundleReader::Archive {
    zip_t* Zip = nullptr;
    Bytes Buffer;  // the archive itself when opened from bytes; libzip reads it in place

    // The body runs before the members are destroyed, so libzip lets go of Buffer while it still
    // exists.
    ~Archive() {
        if (Zip)
            zip_discard(Zip);
    }
};

// These are defined here, where Archive is complete: the header only declares it, and unique_ptr
// must see the full type to delete it.
BundleReader::BundleReader() = default;
BundleReader::~BundleReader() = default;
// Moving hands over the heap-allocated Archive, so its Buffer stays at the address libzip reads
// from.
BundleReader::BundleReader(BundleReader&&) noexcept = default;
BundleReader& BundleReader::operator=(BundleReader&&) noexcept = default;

bool BundleReader::IsOpen() const {
    return m_Archive != nullptr;
}

// Also the clean-up after a failed ReadManifest, which may have filled some of the lists. Pointers
// obtained from the Find methods end here.
void BundleReader::Close() {
    m_Archive.reset();
    m_Entries.clear();
    m_Scenes.clear();
    m_ByGuid.clear();
    m_ByPath.clear();
}

// Closes first, so a failed open leaves the reader closed and not on its former bundle.
// ZIP_CHECKCONS asks libzip for extra consistency checks on the archive.
bool BundleReader::Open(const std::string& filePath, std::string* error) {
    Close();
    int code = 0;
    zip_t* zip = zip_open(filePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip)
        return Fail(error, filePath + ": " + ZipErrorText(code));
    // Set before ReadManifest, which reads the manifest entry through m_Archive.
    m_Archive = std::make_unique<Archive>();
    m_Archive->Zip = zip;
    if (!ReadManifest(error)) {
        Close();
        if (error)
            *error = filePath + ": " + *error;
        return false;
    }
    return true;
}

bool BundleReader::OpenBytes(Bytes bytes, std::string* error) {
    Close();
    auto archive = std::make_unique<Archive>();
    // The bytes move into the Archive before libzip is given their address; moving the unique_ptr
    // later leaves them in place.
    archive->Buffer = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(archive->Buffer.data(), archive->Buffer.size(), 0, &zipError);
    if (source)
        archive->Zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive->Zip) {
        // The message is built before zip_error_fini, which may release the text it is made from.
        Fail(error, std::string("not a bundle: ") + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        if (source)
            zip_source_free(source);
        return false;
    }
    zip_error_fini(&zipError);
    m_Archive = std::move(archive);
    if (!ReadManifest(error)) {
        Close();
        return false;
    }
    return true;
}

// Expects empty lists and may stop halfway, after which the caller must call Close. Names are
// checked across the whole archive first, even those the manifest never mentions, and only then is
// the manifest read.
bool BundleReader::ReadManifest(std::string* error) {
    zip_int64_t count = zip_get_num_entries(m_Archive->Zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(m_Archive->Zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name || !IsSafeEntryName(name))
            return Fail(error, std::string("unsafe entry name \"") + (name ? name : "") + "\"");
    }
    std::optional<Bytes> bytes = ReadFile(MANIFEST_FILE, error);
    if (!bytes)
        return false;
    std::string parseError;
    std::optional<Data> manifest =
        Data::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &parseError);
    if (!manifest || !manifest->IsObject())
        return Fail(error, "bad manifest: " + parseError);
    if (manifest->Get("format").AsInt() != MANIFEST_FORMAT)
        return Fail(error, "unknown bundle format " + manifest->Get("format").ToJson());

    // The entry must exist as well as have a good name, so a manifest pointing at nothing is
    // refused on opening and not at the first read.
    auto checkFile = [&](const std::string& file) {
        return IsSafeEntryName(file) && zip_name_locate(m_Archive->Zip, file.c_str(), 0) >= 0;
    };
    const Data::Array& assets = manifest->Get("assets").Elements();
    m_Entries.reserve(assets.size());
    for (const Data& item : assets) {
        BundleEntry entry{item.Get("path").AsString(), item.Get("guid").AsString(), item.Get("type").AsString(),
                          item.Get("file").AsString()};
        if (entry.Path.empty() || entry.Guid.empty() || !checkFile(entry.File))
            return Fail(error, "bad manifest entry " + item.ToJson());
        m_Entries.push_back(std::move(entry));
    }
    // The indices are entry numbers sorted by path and by GUID: no copy of a key, no node per entry.
    auto sortedBy = [&](std::string BundleEntry::*key) {
        // For the paths "b", "a", "c" the order becomes 1, 0, 2.
        std::vector<uint32_t> order(m_Entries.size());
        for (uint32_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](uint32_t a, uint32_t b) { return m_Entries[a].*key < m_Entries[b].*key; });
        return order;
    };
    // Needs a sorted order: equal keys are then neighbours, so one pass finds a repeat.
    auto repeated = [&](const std::vector<uint32_t>& order, std::string BundleEntry::*key) -> const BundleEntry* {
        for (size_t i = 1; i < order.size(); ++i) {
            if (m_Entries[order[i - 1]].*key == m_Entries[order[i]].*key)
                return &m_Entries[order[i]];
        }
        return nullptr;
    };
    // Built only once m_Entries is complete, as the numbers index into it.
    m_ByPath = sortedBy(&BundleEntry::Path);
    m_ByGuid = sortedBy(&BundleEntry::Guid);
    const BundleEntry* twice = repeated(m_ByPath, &BundleEntry::Path);
    if (!twice)
        twice = repeated(m_ByGuid, &BundleEntry::Guid);
    if (twice)
        return Fail(error, "asset listed twice: " + twice->Path);
    for (const Data& item : manifest->Get("scenes").Elements()) {
        BundleScene scene{item.Get("path").AsString(), item.Get("file").AsString()};
        // FindScene sees the scenes accepted so far, which is enough to catch a repeated path.
        if (scene.Path.empty() || !checkFile(scene.File) || FindScene(scene.Path))
            return Fail(error, "bad manifest scene " + item.ToJson());
        m_Scenes.push_back(std::move(scene));
    }
    return true;
}

std::optional<Bytes> BundleReader::ReadFile(const std::string& file, std::string* error) const {
    if (!m_Archive) {
        Fail(error, "the bundle is not open");
        return std::nullopt;
    }
    zip_t* zip = m_Archive->Zip;
    zip_int64_t index = zip_name_locate(zip, file.c_str(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        Fail(error, "missing entry " + file);
        return std::nullopt;
    }
    // The size is tested before the allocation that uses it; exactly 1 GiB still passes.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > MAX_ENTRY_BYTES) {
        Fail(error, "entry " + file + " has no believable size");
        return std::nullopt;
    }
    zip_file_t* handle = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!handle) {
        Fail(error, "cannot open entry " + file + ": " + zip_strerror(zip));
        return std::nullopt;
    }
    Bytes bytes(stat.size);
    zip_int64_t read = zip_fread(handle, bytes.data(), bytes.size());
    // One more read reaches the end of the entry, which is where the checksum is compared.
    uint8_t extra = 0;
    zip_int64_t tail = read >= 0 ? zip_fread(handle, &extra, 1) : -1;
    // Taken before zip_fclose, after which the handle is gone.
    std::string reason = read < 0 || tail < 0 ? zip_file_strerror(handle) : "";
    zip_fclose(handle);
    // An intact entry gives exactly stat.size bytes and then 0. With a stated size of 10, getting
    // only 8 bytes, an eleventh byte or a checksum error at the tail each end here.
    if (read < 0 || tail != 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        Fail(error, "corrupt entry " + file + (reason.empty() ? "" : ": " + reason));
        return std::nullopt;
    }
    return bytes;
}

// A binary search, so order must be sorted by the same key that is passed. With paths b, a, c and
// order 1, 0, 2, a search for "b" stops at entry 0; one for "bb" stops at entry 2, whose path
// differs, and gives null. The pointer leads into m_Entries, so it holds only until the reader is
// closed or opened again.
const BundleEntry* BundleReader::FindIn(const std::vector<uint32_t>& order, std::string BundleEntry::*key,
                                        std::string_view value) const {
    auto found = std::lower_bound(order.begin(), order.end(), value,
                                  [&](uint32_t index, std::string_view v) { return m_Entries[index].*key < v; });
    return found != order.end() && m_Entries[*found].*key == value ? &m_Entries[*found] : nullptr;
}

const BundleEntry* BundleReader::FindByPath(std::string_view path) const {
    return FindIn(m_ByPath, &BundleEntry::Path, path);
}

const BundleEntry* BundleReader::FindByGuid(std::string_view guid) const {
    return FindIn(m_ByGuid, &BundleEntry::Guid, guid);
}

// A linear scan that needs no index, so ReadManifest can use it while scenes are still being
// added.
const BundleScene* BundleReader::FindScene(std::string_view path) const {
    for (const BundleScene& scene : m_Scenes)
        if (scene.Path == path)
            return &scene;
    return nullptr;
}

// Goes by entry.File alone, so an entry taken from another reader would give whatever this archive
// holds under that name.
std::optional<Bytes> BundleReader::Read(const BundleEntry& entry, std::string* error) const {
    return ReadFile(entry.File, error);
}

std::optional<Bytes> BundleReader::ReadByPath(std::string_view path, std::string* error) const {
    if (const BundleEntry* entry = FindByPath(path))
        return Read(*entry, error);
    Fail(error, "no asset " + std::string(path));
    return std::nullopt;
}

std::optional<Bytes> BundleReader::ReadByGuid(std::string_view guid, std::string* error) const {
    if (const BundleEntry* entry = FindByGuid(guid))
        return Read(*entry, error);
    Fail(error, "no asset with GUID " + std::string(guid));
    return std::nullopt;
}

// The JSON is read and parsed anew on each call; nothing is kept in the reader.
std::optional<Data> BundleReader::ReadScene(std::string_view path, std::string* error) const {
    const BundleScene* scene = FindScene(path);
    if (!scene) {
        Fail(error, "no scene " + std::string(path));
        return std::nullopt;
    }
    std::optional<Bytes> bytes = ReadFile(scene->File, error);
    if (!bytes)
        return std::nullopt;
    std::string parseError;
    auto data =
        Data::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &parseError);
    // The parser's empty result is returned as it is, with its reason passed on in the error.
    if (!data)
        Fail(error, "scene " + std::string(path) + ": " + parseError);
    return data;
}

}  // namespace Engine
