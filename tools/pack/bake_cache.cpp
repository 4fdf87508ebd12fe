#include "tools/pack/bake_cache.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/core/data.h"
#include "tools/pack/files.h"
#include "tools/pack/hash.h"
#include "tools/pack/pack_error.h"

namespace Pack {

namespace {

// Raised whenever what the bakers write changes, so that old results are not reused.
constexpr int CACHE_FORMAT = 9;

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

BakeCache::BakeCache(std::string folder) : m_Folder(std::move(folder)) {
    auto index = Engine::Data::ParseJson(ReadAll(m_Folder + "/index.json"));
    if (!index || index->Get("format").AsInt() != CACHE_FORMAT)
        return;
    for (const auto& member : index->Get("entries").GetMembers()) {
        Entry entry;
        entry.key = member.Value.Get("key").AsString();
        for (const Engine::Data& input : member.Value.Get("inputs").Elements())
            entry.inputs.push_back(input.AsString());
        for (const Engine::Data& file : member.Value.Get("present").Elements())
            entry.present.push_back(file.AsString());
        for (const Engine::Data& part : member.Value.Get("parts").Elements())
            entry.parts.push_back(part.AsString());
        for (const Engine::Data& item : member.Value.Get("assets").Elements())
            entry.assets.push_back({item.Get("path").AsString(), item.Get("guid").AsString(),
                                    item.Get("type").AsString(), item.Get("md5").AsString(),
                                    static_cast<size_t>(item.Get("offset").AsNumber()),
                                    static_cast<size_t>(item.Get("size").AsNumber())});
        m_Entries[member.Key] = std::move(entry);
    }
}

const std::string& BakeCache::FileHash(const std::string& file) {
    auto found = m_FileHashes.find(file);
    if (found == m_FileHashes.end())
        found = m_FileHashes.emplace(file, std::filesystem::exists(file) ? Md5Hex(ReadAll(file)) : "").first;
    return found->second;
}

std::string BakeCache::KeyOf(const std::vector<std::string>& inputs, const std::vector<std::string>& present) {
    std::string all = std::to_string(CACHE_FORMAT);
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
        if (found == m_Entries.end() || KeyOf(found->second.inputs, found->second.present) != found->second.key)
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
        entry = {KeyOf(inputs, present), inputs, present, {}, {}};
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
    m_Used[name] = {KeyOf(inputs, present), inputs, present, {}, parts};
    m_Changed = true;
}

void BakeCache::Save() {
    std::lock_guard<std::mutex> lock(m_Lock);
    // Nothing stored and every entry used: the index on disk already says all of it.
    if (!m_Changed && m_Used.size() == m_Entries.size())
        return;
    Engine::Data index = Engine::Data::MakeObject();
    index["format"] = CACHE_FORMAT;
    Engine::Data& entries = index["entries"] = Engine::Data::MakeObject();
    std::set<std::string> keep;
    for (const auto& [source, entry] : m_Used) {
        Engine::Data item = Engine::Data::MakeObject();
        item["key"] = entry.key;
        Engine::Data& inputs = item["inputs"] = Engine::Data::MakeArray();
        for (const std::string& input : entry.inputs)
            inputs.Append(input);
        if (!entry.present.empty()) {
            Engine::Data& present = item["present"] = Engine::Data::MakeArray();
            for (const std::string& file : entry.present)
                present.Append(file);
        }
        if (!entry.parts.empty()) {
            Engine::Data& parts = item["parts"] = Engine::Data::MakeArray();
            for (const std::string& part : entry.parts)
                parts.Append(part);
        }
        Engine::Data& assets = item["assets"] = Engine::Data::MakeArray();
        for (const Stored& stored : entry.assets) {
            Engine::Data& record = assets.Append(Engine::Data::MakeObject());
            record["path"] = stored.path;
            record["guid"] = stored.guid;
            record["type"] = stored.type;
            record["md5"] = stored.md5;
            record["offset"] = static_cast<int64_t>(stored.offset);
            record["size"] = static_cast<int64_t>(stored.size);
        }
        entries[source] = std::move(item);
        if (entry.parts.empty())
            keep.insert(entry.key + ".bin");
    }
    std::filesystem::create_directories(m_Folder);
    WriteWhole(m_Folder + "/index.json", index.ToJson(1));
    for (const auto& file : std::filesystem::directory_iterator(m_Folder))
        if (file.path().extension() == ".bin" && !keep.count(file.path().filename().string()))
            std::filesystem::remove(file.path());
}

}  // namespace Pack
