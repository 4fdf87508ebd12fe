#include "tools/pack/bake_cache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/data.h"
#include "tools/pack/hash.h"

namespace Pack {

namespace {

// Raised whenever what the bakers write changes, so that old results are not reused.
constexpr int CACHE_FORMAT = 5;

/// The whole file in one read: the cache holds tens of megabytes, read on every pack.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

void PutString(std::string& out, const std::string& text) {
    auto size = static_cast<uint32_t>(text.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += text;
}

bool GetView(const std::string& in, size_t& at, std::string_view& text) {
    uint32_t size = 0;
    if (at + sizeof size > in.size())
        return false;
    std::memcpy(&size, in.data() + at, sizeof size);
    at += sizeof size;
    if (at + size > in.size())
        return false;
    text = std::string_view(in).substr(at, size);
    at += size;
    return true;
}

bool GetString(const std::string& in, size_t& at, std::string& text) {
    std::string_view view;
    if (!GetView(in, at, view))
        return false;
    text = view;
    return true;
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
        m_Entries[member.Key] = std::move(entry);
    }
}

const std::string& BakeCache::FileHash(const std::string& file) {
    auto found = m_FileHashes.find(file);
    if (found == m_FileHashes.end())
        found = m_FileHashes.emplace(file, std::filesystem::exists(file) ? Md5Hex(ReadAll(file)) : "").first;
    return found->second;
}

std::string BakeCache::KeyOf(const std::vector<std::string>& inputs) {
    std::string all = std::to_string(CACHE_FORMAT);
    for (const std::string& input : inputs) {
        const std::string& hash = FileHash(input);
        if (hash.empty())
            return {};
        all += input + "\n" + hash + "\n";
    }
    return Md5Hex(all);
}

std::optional<std::vector<PackedAsset>> BakeCache::Find(const std::string& source) {
    auto found = m_Entries.find(source);
    if (found == m_Entries.end() || KeyOf(found->second.inputs) != found->second.key)
        return std::nullopt;
    std::string blob = ReadAll(m_Folder + "/" + found->second.key + ".bin");
    std::vector<PackedAsset> assets;
    size_t at = 0;
    while (at < blob.size()) {
        PackedAsset asset;
        std::string_view bytes;
        if (!GetString(blob, at, asset.path) || !GetString(blob, at, asset.guid) || !GetString(blob, at, asset.type) ||
            !GetString(blob, at, asset.md5) || !GetView(blob, at, bytes))
            return std::nullopt;
        asset.bytes.assign(bytes.begin(), bytes.end());
        assets.push_back(std::move(asset));
    }
    m_Used[source] = found->second;
    return assets;
}

void BakeCache::Store(const std::string& source, const std::vector<std::string>& inputs,
                      std::vector<PackedAsset>& assets) {
    Entry entry{KeyOf(inputs), inputs};
    std::string blob;
    for (PackedAsset& asset : assets) {
        asset.md5 = Md5Hex(asset.bytes);
        PutString(blob, asset.path);
        PutString(blob, asset.guid);
        PutString(blob, asset.type);
        PutString(blob, asset.md5);
        PutString(blob, std::string(asset.bytes.begin(), asset.bytes.end()));
    }
    std::filesystem::create_directories(m_Folder);
    std::ofstream(m_Folder + "/" + entry.key + ".bin", std::ios::binary) << blob;
    m_Used[source] = std::move(entry);
}

void BakeCache::Save() {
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
        entries[source] = std::move(item);
        keep.insert(entry.key + ".bin");
    }
    std::filesystem::create_directories(m_Folder);
    std::ofstream(m_Folder + "/index.json", std::ios::binary) << index.ToJson(1);
    for (const auto& file : std::filesystem::directory_iterator(m_Folder))
        if (file.path().extension() == ".bin" && !keep.count(file.path().filename().string()))
            std::filesystem::remove(file.path());
}

}  // namespace Pack
