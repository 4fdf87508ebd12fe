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
    /// The asset of a bundle entry: the live instance with its GUID, or one decoded now. The library holds it
    /// until unused assets are released, unless `hold` is false.
    static std::shared_ptr<Asset> LoadEntry(const BundleReader& reader, const BundleEntry& entry, std::string& error,
                                            bool hold = true);
    /// The asset as the asked type: itself, or a template's component for a component type; none on a mismatch.
    /// A component keeps its template alive.
    static std::shared_ptr<Object> Narrow(const std::shared_ptr<Asset>& asset, std::type_index type);
    /// False when the entry's recorded type can never give the asked type, so it need not be decoded.
    static bool MayBe(const BundleEntry& entry, std::type_index type);

    /// The asset of a GUID for a lazy reference: the live instance, or one decoded now that the library does not
    /// hold. It stays in the store of recently decoded assets until newer ones push it out, so that a looping
    /// animation does not decode every frame again; none when no open bundle has the GUID.
    static std::shared_ptr<Asset> LoadOnDemand(const std::string& guid);
    /// Whether an open bundle or a live asset has the GUID, without decoding anything.
    static bool Knows(std::string_view guid);
    /// Packed bytes of the recently decoded assets kept for lazy references, and the most that is kept.
    static size_t RecentBytes();
    static constexpr size_t RECENT_BYTES_LIMIT = 6u << 20;  // bytes, as packed

    /// Stops holding every loaded asset that nothing else holds, over and over since assets hold assets, and
    /// empties the store of recently decoded ones. Returns how many were let go.
    static size_t ReleaseUnused();
    /// Stops holding one asset; whoever else holds it keeps it.
    static void Release(const std::string& guid);
    static size_t HeldCount();

    /// Bundle files searched for GUIDs, in the order added.
    static void AddSource(const BundleReader& reader);
    static void RemoveSource(const BundleReader& reader);
    /// Keeps the file of a bundle unloaded with its objects kept, so that lazy references among those objects
    /// still decode what they name; it replaces the one kept under the same name, and serves nothing else.
    static void Retire(const std::string& name, BundleReader reader);
    /// A scene or template reference, {"guid": ...} or {"resource": name}, as the asked type.
    static std::shared_ptr<Object> Resolve(const Data& reference, std::type_index type);
};

/// True when a packed path names what was asked for: the same path, or the path without its extension.
bool AssetPathMatches(std::string_view path, std::string_view name);

}  // namespace Engine
