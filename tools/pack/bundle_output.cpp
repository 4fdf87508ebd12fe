/*
 * Joins partial bake results and encodes bundles, working from the MD5 and loader an asset carries
 * so that cached bytes are read only when they must be written.
 */
#include "tools/pack/bundle_output.h"

#include <map>

#include "platform/assets/bundle_file.h"
#include "tools/pack/pack_error.h"

namespace Pack {

std::string Md5Of(const PackedAsset& asset) {
    // An asset whose bytes still wait behind `load` must carry its MD5, since this hashes only
    // what `bytes` holds now.
    return asset.md5.empty() ? Md5Hex(asset.bytes) : asset.md5;
}

Bytes BytesOf(const PackedAsset& asset) {
    // Loaded bytes are not kept on the asset, so each call runs `load` again.
    return asset.bytes.empty() && asset.load ? asset.load() : asset.bytes;
}

std::vector<PackedAsset> JoinResults(std::vector<std::vector<PackedAsset>> parts) {
    std::vector<PackedAsset> out;
    std::map<std::string, std::string> md5ByGuid;  // of the assets kept
    for (std::vector<PackedAsset>& part : parts)
        for (PackedAsset& asset : part) {
            std::string md5 = Md5Of(asset);
            auto [kept, added] = md5ByGuid.try_emplace(asset.guid, md5);
            // A repeated GUID with a different MD5 stays in the list; only a match with the first
            // one's MD5 is dropped.
            if (added || kept->second != md5)
                out.push_back(std::move(asset));
        }
    return out;
}

Bytes EncodeBundle(const PackedBundle& bundle, const Bytes* earlier, const std::set<std::string>& unchanged) {
    Engine::BundleWriter writer;
    std::string error;
    for (const PackedAsset& asset : bundle.assets) {
        bool added = earlier && unchanged.count(asset.guid)
                         ? writer.AddEarlierAsset(asset.path, asset.guid, asset.type, &error)
                         : writer.AddAsset(asset.path, asset.guid, asset.type, BytesOf(asset), &error);
        if (!added)
            throw PackError(bundle.name + ": " + asset.path + ": " + error);
    }
    for (const PackedScene& scene : bundle.scenes)
        if (!writer.AddScene(scene.path, scene.data, &error))
            throw PackError(bundle.name + ": " + scene.path + ": " + error);
    // AddEarlierAsset was given no bytes, so the writer needs `earlier` here to fill those
    // entries.
    auto bytes = writer.ToBytes(&error, earlier);
    if (!bytes)
        throw PackError(bundle.name + ": " + error);
    return *bytes;
}

}  // namespace Pack
