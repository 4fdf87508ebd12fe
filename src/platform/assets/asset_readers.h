#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/assets/bundle_file.h"

namespace Engine {

/// Turns packed bytes into assets, by the type name the packer recorded. Engine parts register a decoder for
/// their types (meshes, textures, sound clips); any other registered asset type is read as JSON data through its
/// schema, so that data assets need no code of their own.
class AssetReaders {
public:
    using Reader = std::function<std::shared_ptr<Asset>(const Bytes& bytes, std::string& error)>;

    static void Register(std::string typeName, Reader reader);
    static bool Has(std::string_view typeName);

    /// A new asset of that type, or none with the reason in error.
    static std::shared_ptr<Asset> Read(std::string_view typeName, const Bytes& bytes, std::string& error);
    /// A data asset of a schema-described type, from data: authoring defaults, then the stored fields, then its
    /// loaded hook. Asset references inside resolve through the scene loader's asset resolver.
    static std::shared_ptr<Asset> ReadData(std::string_view typeName, const Data& data, std::string& error);
};

}  // namespace Engine
