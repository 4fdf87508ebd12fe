/*
 * Turns the packer's record lists into registry data: the resource and scene maps, the submodule
 * map and the JSON text of the asset-bundle map. Each builder makes one object that holds a list
 * and appends a row per record in the order given, so empty input still gives a list, with no
 * rows. No state is kept between calls.
 */
#include "tools/pack/registries.h"

#include <array>

namespace Pack {

namespace {

// A name's position is the number AdaptorTypeValue gives for it, so reordering or inserting
// entries changes what the stored numbers mean. StreamingAssets must stay at 1, the default in
// BundleRecord.
const std::array<const char*, 5> ADAPTOR_TYPES = {"Unknown", "StreamingAssets", "OnDemandResources",
                                                  "HostedAssetBundle", "PlayAssetDelivery"};

}  // namespace

namespace {

// The resource and scene maps share one record form; only the resource map says where a built-in asset lives.
Engine::Data MapData(const std::vector<MapRecord>& records, bool withResourcePath) {
    Engine::Data data = Engine::Data::MakeObject();
    Engine::Data& values = data["m_Values"] = Engine::Data::MakeArray();
    for (const MapRecord& record : records) {
        Engine::Data value = Engine::Data::MakeObject();
        value["AssetPath"] = record.assetPath;
        value["Guid"] = record.guid;
        value["AssetBundleName"] = record.bundle;
        // Scene rows leave the key out altogether instead of storing an empty string.
        if (withResourcePath)
            value["ResourcePath"] = record.resourcePath;
        values.Append(std::move(value));
    }
    return data;
}

}  // namespace

Engine::Data ResourceMapData(const std::vector<MapRecord>& records) {
    return MapData(records, true);
}

Engine::Data SceneMapData(const std::vector<MapRecord>& records) {
    return MapData(records, false);
}

Engine::Data SubmoduleMapData(const std::vector<SubmoduleRecord>& records) {
    Engine::Data data = Engine::Data::MakeObject();
    Engine::Data& elements = data["m_Elements"] = Engine::Data::MakeArray();
    for (const SubmoduleRecord& record : records) {
        Engine::Data element = Engine::Data::MakeObject();
        element["SubmoduleName"] = record.name;
        element["SubmodulePath"] = record.path;
        element["SubmoduleType"] = record.type;
        elements.Append(std::move(element));
    }
    return data;
}

std::string AssetBundleMapJson(const std::vector<BundleRecord>& records) {
    Engine::Data data = Engine::Data::MakeObject();
    Engine::Data& bundles = data["assetBundles"] = Engine::Data::MakeArray();
    for (const BundleRecord& record : records) {
        Engine::Data entry = Engine::Data::MakeObject();
        entry["name"] = record.name;
        entry["hash"] = record.hash;
        entry["crc"] = record.crc;
        entry["path"] = record.path;
        entry["adaptorType"] = record.adaptorType;
        bundles.Append(std::move(entry));
    }
    return data.ToJson();
}

// Compares names exactly, case included. "OnDemandResources" gives 2 and "Unknown" gives 0, so -1
// is left for a name that is not in the list.
int AdaptorTypeValue(const std::string& name) {
    for (size_t i = 0; i < ADAPTOR_TYPES.size(); ++i)
        if (name == ADAPTOR_TYPES[i])
            return static_cast<int>(i);
    return -1;
}

}  // namespace Pack
