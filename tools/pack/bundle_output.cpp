#include "tools/pack/bundle_output.h"

#include <algorithm>

#include "tools/pack/pack_error.h"

#if __has_include("platform/assets/bundle_file.h")
#include "platform/assets/bundle_file.h"
#define PUDLET_PACK_HAS_BUNDLE 1
#endif

namespace Pack {

#if PUDLET_PACK_HAS_BUNDLE

Bytes EncodeBundle(const PackedBundle& bundle) {
    Engine::BundleWriter writer;
    std::string error;
    for (const PackedAsset& asset : bundle.assets)
        if (!writer.AddAsset(asset.path, asset.guid, asset.type, asset.bytes, &error))
            throw PackError(bundle.name + ": " + asset.path + ": " + error);
    for (const PackedScene& scene : bundle.scenes)
        if (!writer.AddScene(scene.path, scene.data, &error))
            throw PackError(bundle.name + ": " + scene.path + ": " + error);
    auto bytes = writer.ToBytes(&error);
    if (!bytes)
        throw PackError(bundle.name + ": " + error);
    return *bytes;
}

#else

// Until the engine's bundle container is on this branch: one JSON document of the same entries, so that
// hashes, checksums and the maps can already be made and checked.
Bytes EncodeBundle(const PackedBundle& bundle) {
    Engine::Data data = Engine::Data::MakeObject();
    Engine::Data& assets = data["assets"] = Engine::Data::MakeArray();
    for (const PackedAsset& asset : bundle.assets) {
        Engine::Data entry = Engine::Data::MakeObject();
        entry["path"] = asset.path;
        entry["guid"] = asset.guid;
        entry["type"] = asset.type;
        entry["md5"] = Md5Hex(asset.bytes);
        entry["size"] = static_cast<int64_t>(asset.bytes.size());
        assets.Append(std::move(entry));
    }
    Engine::Data& scenes = data["scenes"] = Engine::Data::MakeArray();
    for (const PackedScene& scene : bundle.scenes) {
        Engine::Data entry = Engine::Data::MakeObject();
        entry["path"] = scene.path;
        entry["scene"] = scene.data;
        scenes.Append(std::move(entry));
    }
    std::string json = data.ToJson();
    return Bytes(json.begin(), json.end());
}

#endif

}  // namespace Pack
