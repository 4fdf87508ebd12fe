#include "tools/pack/bundle_output.h"

#include "platform/assets/bundle_file.h"
#include "tools/pack/pack_error.h"

namespace Pack {

std::string Md5Of(const PackedAsset& asset) {
    return asset.md5.empty() ? Md5Hex(asset.bytes) : asset.md5;
}

Bytes EncodeBundle(const PackedBundle& bundle, const Bytes* earlier) {
    Engine::BundleWriter writer;
    std::string error;
    for (const PackedAsset& asset : bundle.assets)
        if (!writer.AddAsset(asset.path, asset.guid, asset.type, asset.bytes, &error))
            throw PackError(bundle.name + ": " + asset.path + ": " + error);
    for (const PackedScene& scene : bundle.scenes)
        if (!writer.AddScene(scene.path, scene.data, &error))
            throw PackError(bundle.name + ": " + scene.path + ": " + error);
    auto bytes = writer.ToBytes(&error, earlier);
    if (!bytes)
        throw PackError(bundle.name + ": " + error);
    return *bytes;
}

}  // namespace Pack
