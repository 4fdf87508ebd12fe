#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_adaptor.h"

namespace Engine {
class Data;
}

namespace KavoCore::AssetBundles {

/// A bundle's 128-bit version hash; all zero means none. Its text is 32 lower-case hex digits.
struct Hash128 {
    std::array<uint8_t, 16> Bytes{};

    /// None unless the text is exactly 32 hex digits.
    static std::optional<Hash128> Parse(const std::string& text);
    std::string ToString() const;
    bool IsZero() const;
    bool operator==(const Hash128&) const = default;
};

/// What the map knows of one bundle.
class AssetBundleMetadata {
public:
    /// Raises std::invalid_argument for a record without a name or with a hash that is not 32 hex digits.
    explicit AssetBundleMetadata(const Engine::Data& record);
    AssetBundleMetadata(std::string name, Hash128 hash, uint32_t crc, std::string path,
                        AssetBundleAdaptorType adaptorType);

    const std::string& Name() const { return m_Name; }
    const Hash128& Hash() const { return m_Hash; }
    uint32_t Crc() const { return m_Crc; }
    const std::string& Path() const { return m_Path; }
    AssetBundleAdaptorType AdaptorType() const { return m_AdaptorType; }

    Engine::Data ToJson() const;
    std::string ToJsonString(bool prettyPrint = false) const;

private:
    std::string m_Name;
    Hash128 m_Hash;
    uint32_t m_Crc = 0;
    std::string m_Path;
    AssetBundleAdaptorType m_AdaptorType = AssetBundleAdaptorType::Unknown;
};

/// Every bundle the app knows and where each comes from, read once from the built-in text "AssetBundleMap".
class AssetBundleMap {
public:
    static constexpr const char* FileName = "AssetBundleMap.json";
    static constexpr const char* RESOURCE_NAME = "AssetBundleMap";

    using GetAssetTagFunc = std::function<std::string(const std::string&)>;

    AssetBundleMap() = default;
    /// Raises std::invalid_argument for a bad record or a name met twice.
    explicit AssetBundleMap(const Engine::Data& records);
    explicit AssetBundleMap(const std::vector<AssetBundleMetadata>& entries);

    /// Loaded on first use and kept; a missing or unreadable map is logged and reads as the empty map.
    static AssetBundleMap& Instance();

    /// Logs a warning for a name the map lacks, each time.
    AssetBundleAdaptorType GetAdaptorType(const std::string& assetBundleName) const;
    std::shared_ptr<const AssetBundleMetadata> GetAssetBundleMetadata(const std::string& assetBundleName) const;
    Hash128 GetAssetBundleHash(const std::string& assetBundleName) const;
    const std::vector<std::shared_ptr<const AssetBundleMetadata>>& AssetBundleNamesToMetadata() const {
        return m_Ordered;
    }

    /// A new source of the kind the map names for the bundle, or none.
    std::shared_ptr<IAssetBundleAdaptor> CreateAdaptor(const std::string& assetBundleName, bool downloadOnly,
                                                       GetAssetTagFunc getAssetTagFunc) const;

    Engine::Data ToJson() const;
    std::string ToJsonString(bool prettyPrint = false) const;

private:
    void Add(AssetBundleMetadata metadata);

    std::vector<std::shared_ptr<const AssetBundleMetadata>> m_Ordered;  // in map order
    std::map<std::string, std::shared_ptr<const AssetBundleMetadata>, std::less<>> m_AssetBundleNamesToMetadata;
};

/// The editor's switches; in the app bundles are always used and the asset database never.
struct AssetBundleOptions {
    static constexpr bool UseAssetBundlesInEditor = true;
    static constexpr bool UseAssetDatabaseInEditor = false;
};

}  // namespace KavoCore::AssetBundles
