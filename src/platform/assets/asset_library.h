#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/assets/asset.h"
#include "platform/assets/bundle_file.h"

namespace Engine {

class Data;

/// Every packed asset that is loaded, by GUID, and the open bundle files they come from. One GUID is one
/// instance, whichever file it is read from; loaded assets are held until unused ones are released.
class AssetLibrary {
public:
    /// The asset of a bundle entry: the live instance with its GUID, or one decoded now.
    static std::shared_ptr<Asset> LoadEntry(const BundleReader& reader, const BundleEntry& entry, std::string& error);
    /// The asset as the asked type: itself, or a template's component for a component type; none on a mismatch.
    /// A component keeps its template alive.
    static std::shared_ptr<Object> Narrow(const std::shared_ptr<Asset>& asset, std::type_index type);
    /// False when the entry's recorded type can never give the asked type, so it need not be decoded.
    static bool MayBe(const BundleEntry& entry, std::type_index type);

    /// Stops holding every loaded asset that nothing else holds, over and over since assets hold assets.
    /// Returns how many were let go.
    static size_t ReleaseUnused();
    /// Stops holding one asset; whoever else holds it keeps it.
    static void Release(const std::string& guid);
    static size_t HeldCount();

    /// Bundle files searched for GUIDs, in the order added.
    static void AddSource(const BundleReader& reader);
    static void RemoveSource(const BundleReader& reader);
    /// A scene or template reference, {"guid": ...} or {"resource": name}, as the asked type.
    static std::shared_ptr<Object> Resolve(const Data& reference, std::type_index type);
};

/// True when a packed path names what was asked for: the same path, or the path without its extension.
bool AssetPathMatches(std::string_view path, std::string_view name);

}  // namespace Engine
