#include "tools/pack/bake_cache.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "tools/pack/files.h"
#include "tools/pack/hash.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/parallel.h"

namespace Pack {

namespace {

// Raised whenever what the bakers write changes, so that old results are not reused.
constexpr int CACHE_FORMAT = 11;
constexpr const char* INDEX_FILE = "index.txt";
const std::string INDEX_HEADER = "pudlet-pack-cache ";

/// Whether a text can stand as one field of an index line.
bool IsField(const std::string& text) {
    return text.find_first_of("\t\n\r") == std::string::npos;
}

/// Bytes [offset, offset + size) of a file; empty when the file is shorter.
Bytes ReadRange(const std::string& path, size_t offset, size_t size) {
    std::ifstream in(path, std::ios::binary);
    Bytes bytes(size);
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return {};
    return bytes;
}

}  // namespace

BakeCache::BakeCache(std::string folder) : m_Folder(std::move(folder)) {}

void BakeCache::Load() {
    // Every pack reads the whole index first, so it is plain lines rather than JSON: a tag, then fields split by
    // tabs. Anything unexpected drops the whole index, and the pack bakes afresh.
    const std::string text = ReadAll(m_Folder + "/" + INDEX_FILE);
    std::string_view rest = text;
    auto nextLine = [&] {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        return line;
    };
    if (nextLine() != INDEX_HEADER + std::to_string(CACHE_FORMAT))
        return;
    std::map<std::string, Entry> entries;
    Entry* entry = nullptr;
    while (!rest.empty()) {
        std::vector<std::string> fields;
        std::string_view line = nextLine();
        for (size_t start = 0;;) {
            size_t tab = line.find('\t', start);
            fields.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        const std::string& tag = fields[0];
        if (tag == "entry" && fields.size() == 3) {
            entry = &entries[fields[1]];
            entry->key = fields[2];
        } else if (!entry) {
            return;
        } else if (tag == "input" && fields.size() == 2) {
            entry->inputs.push_back(fields[1]);
        } else if (tag == "present" && fields.size() == 2) {
            entry->present.push_back(fields[1]);
        } else if (tag == "part" && fields.size() == 2) {
            entry->parts.push_back(fields[1]);
        } else if (tag == "asset" && fields.size() == 7) {
            Stored stored{fields[1], fields[2], fields[3], fields[4], 0, 0};
            auto [offsetEnd, offsetError] =
                std::from_chars(fields[5].data(), fields[5].data() + fields[5].size(), stored.offset);
            auto [sizeEnd, sizeError] =
                std::from_chars(fields[6].data(), fields[6].data() + fields[6].size(), stored.size);
            if (offsetError != std::errc() || sizeError != std::errc())
                return;
            entry->assets.push_back(std::move(stored));
        } else {
            return;
        }
    }
    m_Entries = std::move(entries);
}

const std::string& BakeCache::FileHash(const std::string& file) {
    auto found = m_FileHashes.find(file);
    if (found == m_FileHashes.end())
        found = m_FileHashes.emplace(file, std::filesystem::exists(file) ? Md5Hex(ReadAll(file)) : "").first;
    return found->second;
}

void BakeCache::HashFiles(const std::vector<std::string>& files) {
    std::vector<std::string> hashes(files.size());
    ParallelFor(files.size(), [&](size_t i) {
        if (std::filesystem::exists(files[i]))
            hashes[i] = Md5Hex(ReadAll(files[i]));
    });
    std::lock_guard<std::mutex> lock(m_Lock);
    for (size_t i = 0; i < files.size(); ++i)
        m_FileHashes.emplace(files[i], std::move(hashes[i]));
}

std::string BakeCache::KeyOf(const std::string& name, const std::vector<std::string>& inputs,
                             const std::vector<std::string>& present) {
    // The name keeps apart results made from the same files (two characters drawn from one SVG): each has a file
    // of its own.
    std::string all = std::to_string(CACHE_FORMAT) + "\n" + name + "\n";
    for (const std::string& input : inputs) {
        const std::string& hash = FileHash(input);
        if (hash.empty())
            return {};
        all += input + "\n" + hash + "\n";
    }
    for (const std::string& file : present) {
        if (!std::filesystem::exists(file))
            return {};
        all += file + "\n";
    }
    return Md5Hex(all);
}

std::optional<std::vector<PackedAsset>> BakeCache::FindLocked(const std::string& name) {
    // What this pack found or stored already holds; what the last pack left must still match its inputs.
    Entry entry;
    if (auto used = m_Used.find(name); used != m_Used.end()) {
        entry = used->second;
    } else {
        auto found = m_Entries.find(name);
        if (found == m_Entries.end() || KeyOf(name, found->second.inputs, found->second.present) != found->second.key)
            return std::nullopt;
        entry = found->second;
    }
    std::vector<PackedAsset> assets;
    if (!entry.parts.empty()) {
        std::vector<std::vector<PackedAsset>> parts;
        for (const std::string& part : entry.parts) {
            auto result = FindLocked(part);
            if (!result)
                return std::nullopt;
            parts.push_back(std::move(*result));
        }
        assets = JoinResults(std::move(parts));
    } else {
        std::string blob = m_Folder + "/" + entry.key + ".bin";
        if (!std::filesystem::exists(blob))
            return std::nullopt;
        for (const Stored& stored : entry.assets) {
            PackedAsset asset{stored.path, stored.guid, stored.type, {}, stored.md5, {}};
            // Most cached results go into bundles that need not be written again: their bytes are never read.
            asset.load = [blob, offset = stored.offset, size = stored.size, path = stored.path] {
                Bytes bytes = ReadRange(blob, offset, size);
                if (bytes.size() != size)
                    throw PackError(blob, 0, "", "the cache lost the bytes of " + path + "; remove the cache folder");
                return bytes;
            };
            assets.push_back(std::move(asset));
        }
    }
    m_Used[name] = std::move(entry);
    return assets;
}

std::optional<std::vector<PackedAsset>> BakeCache::Find(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Lock);
    return FindLocked(name);
}

void BakeCache::Store(const std::string& name, const std::vector<std::string>& inputs, std::vector<PackedAsset>& assets,
                      const std::vector<std::string>& present) {
    Entry entry;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        entry = {KeyOf(name, inputs, present), inputs, present, {}, {}};
    }
    std::string blob;
    for (PackedAsset& asset : assets) {
        asset.md5 = Md5Hex(asset.bytes);
        entry.assets.push_back({asset.path, asset.guid, asset.type, asset.md5, blob.size(), asset.bytes.size()});
        blob.append(asset.bytes.begin(), asset.bytes.end());
    }
    std::filesystem::create_directories(m_Folder);
    WriteWhole(m_Folder + "/" + entry.key + ".bin", blob);
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Used[name] = std::move(entry);
    m_Changed = true;
}

void BakeCache::StoreJoined(const std::string& name, const std::vector<std::string>& inputs,
                            const std::vector<std::string>& parts, const std::vector<std::string>& present) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Used[name] = {KeyOf(name, inputs, present), inputs, present, {}, parts};
    m_Changed = true;
}

void BakeCache::Save() {
    std::lock_guard<std::mutex> lock(m_Lock);
    // Nothing stored and every entry used: the index on disk already says all of it.
    if (!m_Changed && m_Used.size() == m_Entries.size())
        return;
    std::string text = INDEX_HEADER + std::to_string(CACHE_FORMAT) + "\n";
    std::set<std::string> keep;
    for (const auto& [name, entry] : m_Used) {
        // A name or path that cannot stand in a line is left out: that result is baked again next time.
        bool fits = IsField(name) && IsField(entry.key);
        for (const auto* files : {&entry.inputs, &entry.present, &entry.parts})
            fits = fits && std::all_of(files->begin(), files->end(), IsField);
        for (const Stored& stored : entry.assets)
            fits = fits && IsField(stored.path) && IsField(stored.guid) && IsField(stored.type) && IsField(stored.md5);
        if (!fits)
            continue;
        text += "entry\t" + name + "\t" + entry.key + "\n";
        for (const std::string& input : entry.inputs)
            text += "input\t" + input + "\n";
        for (const std::string& file : entry.present)
            text += "present\t" + file + "\n";
        for (const std::string& part : entry.parts)
            text += "part\t" + part + "\n";
        for (const Stored& stored : entry.assets)
            text += "asset\t" + stored.path + "\t" + stored.guid + "\t" + stored.type + "\t" + stored.md5 + "\t" +
                    std::to_string(stored.offset) + "\t" + std::to_string(stored.size) + "\n";
        if (entry.parts.empty())
            keep.insert(entry.key + ".bin");
    }
    std::filesystem::create_directories(m_Folder);
    WriteWhole(m_Folder + "/" + INDEX_FILE, text);
    std::error_code ignored;
    std::filesystem::remove(m_Folder + "/index.json", ignored);  // the index of an older packer
    // One changed drawing leaves hundreds of results behind, and removing that many files can keep a busy disk
    // waiting for seconds: they are left until they outnumber those in use, then removed side by side.
    std::vector<std::filesystem::path> stale;
    for (const auto& file : std::filesystem::directory_iterator(m_Folder))
        if (file.path().extension() == ".bin" && !keep.count(file.path().filename().string()))
            stale.push_back(file.path());
    if (stale.size() <= keep.size())
        return;
    ParallelFor(stale.size(), [&](size_t i) {
        std::error_code ignored;
        std::filesystem::remove(stale[i], ignored);
    });
}

}  // namespace Pack
