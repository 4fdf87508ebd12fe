#pragma once

#include <string>
#include <vector>

#include "platform/core/data.h"

namespace Pack {

/// One row of the resource or scene map.
struct MapRecord {
    std::string assetPath;
    std::string guid;
    std::string bundle;        // empty when in no bundle
    std::string resourcePath;  // empty when not among the built-in resources
};

struct SubmoduleRecord {
    std::string name;
    std::string path;
    std::string type;
};

/// One row of the asset-bundle map.
struct BundleRecord {
    std::string name;
    std::string hash;  // 32 hexadecimal digits
    uint32_t crc = 0;
    std::string path;
    int adaptorType = 1;
};

/// The stored fields of "ResourceMap", "SceneMap" and "SubmoduleMap", and the text of "AssetBundleMap.json".
Engine::Data ResourceMapData(const std::vector<MapRecord>& records);
Engine::Data SceneMapData(const std::vector<MapRecord>& records);
Engine::Data SubmoduleMapData(const std::vector<SubmoduleRecord>& records);
std::string AssetBundleMapJson(const std::vector<BundleRecord>& records);

/// The adaptor type value for its name, or -1.
int AdaptorTypeValue(const std::string& name);

}  // namespace Pack
