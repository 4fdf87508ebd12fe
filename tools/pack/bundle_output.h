#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/data.h"
#include "tools/pack/hash.h"

namespace Pack {

/// One asset as the packer hands it to a bundle: authored path, GUID, registered type and bytes.
struct PackedAsset {
    std::string path;
    std::string guid;
    std::string type;
    Bytes bytes;
    std::string md5 = {};              // of the bytes, when already known (the cache keeps it); else empty
    std::function<Bytes()> load = {};  // for a result from the cache: its bytes, read only when they are needed
};

/// One scene as the loader reads it.
struct PackedScene {
    std::string path;
    Engine::Data data;
};

/// What goes into one bundle file, in a fixed order so that the same sources give the same bytes.
struct PackedBundle {
    std::string name;
    std::vector<PackedAsset> assets;
    std::vector<PackedScene> scenes;
};

/// The MD5 of an asset's bytes, from what it carries when it is known.
std::string Md5Of(const PackedAsset& asset);

/// The bytes of an asset, read from the cache when it came from there.
Bytes BytesOf(const PackedAsset& asset);

/// Results made in parts, joined in order: an asset that several parts made alike (the same GUID and the same
/// bytes, such as a mesh named by its content) is kept once, where it first appears.
std::vector<PackedAsset> JoinResults(std::vector<std::vector<PackedAsset>> parts);

/// The whole bundle file in the engine's bundle container. `earlier` is the last bundle of the same name, or none:
/// the assets whose GUIDs are in `unchanged` are copied from it as they stand, without being read, and any other
/// entry it holds unchanged is copied without being compressed again. Throws PackError when the container refuses
/// an entry.
Bytes EncodeBundle(const PackedBundle& bundle, const Bytes* earlier = nullptr,
                   const std::set<std::string>& unchanged = {});

}  // namespace Pack
