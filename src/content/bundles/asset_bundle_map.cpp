/*
 * Reads the list of known bundles from a built-in JSON text and answers lookups by name. Each
 * record becomes an immutable metadata object shared by two containers, a sorted map for lookups
 * and a vector that keeps the order of the list. Bad input raises exceptions in the constructors,
 * and the shared instance catches them and falls back to an empty map. The ToJson methods write
 * the same keys that the constructors read.
 */
#include "content/bundles/asset_bundle_map.h"

#include <stdexcept>

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/data.h"
#include "platform/core/hex.h"
#include "platform/core/log.h"

namespace KavoCore::AssetBundles {

namespace {

// Indexed by the numeric value of the enum, so the names must stay in the order of the
// enumerators.
constexpr std::array<const char*, 5> ADAPTOR_TYPE_NAMES = {"Unknown", "StreamingAssets", "OnDemandResources",
                                                           "HostedAssetBundle", "PlayAssetDelivery"};
constexpr size_t HASH_DIGITS = 32;

AssetBundleMap LoadFromResources() {
    auto text = Engine::Resources::Load<Engine::TextAsset>(AssetBundleMap::RESOURCE_NAME);
    if (text) {
        try {
            std::string why;
            std::optional<Engine::Data> data = Engine::Data::ParseJson(text->Text(), &why);
            // Throwing here sends malformed text to the same handler as the constructor's errors.
            // One bad record or repeated name thus discards the whole map, not just that entry.
            if (!data || !data->IsObject())
                throw std::invalid_argument(why);
            return AssetBundleMap(data->Get("assetBundles"));
        } catch (const std::exception&) {
            Engine::Log::Error("[AssetBundleMap] Could not parse file {} from resources.",
                               AssetBundleMap::RESOURCE_NAME);
        }
    }
    // Reached when the text is missing and also after a parse error, which therefore logs both an
    // error and this warning.
    Engine::Log::Warning("[AssetBundleMap] Could not load map. Using default empty map.");
    return AssetBundleMap();
}

}  // namespace

const char* ToString(AssetBundleAdaptorType type) {
    // A negative value turns into a huge size_t, so the single upper bound check covers both ends.
    auto index = static_cast<size_t>(type);
    return index < ADAPTOR_TYPE_NAMES.size() ? ADAPTOR_TYPE_NAMES[index] : "Unknown";
}

bool IsLocal(AssetBundleAdaptorType type) {
    return type == AssetBundleAdaptorType::StreamingAssets;
}

bool IsRemote(AssetBundleAdaptorType type) {
    return type == AssetBundleAdaptorType::OnDemandResources || type == AssetBundleAdaptorType::HostedAssetBundle;
}

std::optional<Hash128> Hash128::Parse(const std::string& text) {
    if (text.size() != HASH_DIGITS)
        return std::nullopt;
    Hash128 hash;
    // Each byte takes two digits, the high one first: "1f" gives 1 * 16 + 15 = 31. One invalid
    // digit rejects the whole text.
    for (size_t i = 0; i < hash.Bytes.size(); ++i) {
        int high = Engine::HexDigitValue(text[2 * i]);
        int low = Engine::HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        hash.Bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return hash;
}

std::string Hash128::ToString() const {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : Bytes) {
        // The reverse of Parse: 31 splits into 1 and 15 and is written as "1f". Small bytes keep
        // their leading zero, so the text always has 32 digits and can be parsed again.
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0xf];
    }
    return text;
}

bool Hash128::IsZero() const {
    return *this == Hash128{};
}

AssetBundleMetadata::AssetBundleMetadata(const Engine::Data& record) {
    if (!record.IsObject() || !record.Get("name").IsString() || record.Get("name").AsString().empty())
        throw std::invalid_argument("an asset bundle without a name");
    m_Name = record.Get("name").AsString();
    // The name is read before the hash so that the error message can tell which bundle is at
    // fault.
    std::optional<Hash128> hash = Hash128::Parse(record.Get("hash").AsString());
    if (!hash)
        throw std::invalid_argument("a bad hash for " + m_Name);
    m_Hash = *hash;
    m_Crc = static_cast<uint32_t>(record.Get("crc").AsNumber());
    m_Path = record.Get("path").IsString() ? record.Get("path").AsString() : std::string();
    // The number is cast without a range check. An unlisted value is kept, reads as "Unknown" in
    // ToString and gets no adaptor from CreateAdaptor.
    m_AdaptorType = static_cast<AssetBundleAdaptorType>(record.Get("adaptorType").AsInt());
}

AssetBundleMetadata::AssetBundleMetadata(std::string name, Hash128 hash, uint32_t crc, std::string path,
                                         AssetBundleAdaptorType adaptorType)
    : m_Name(std::move(name)), m_Hash(hash), m_Crc(crc), m_Path(std::move(path)), m_AdaptorType(adaptorType) {}

Engine::Data AssetBundleMetadata::ToJson() const {
    Engine::Data record = Engine::Data::MakeObject();
    record["name"] = m_Name;
    record["hash"] = m_Hash.ToString();
    record["crc"] = m_Crc;
    record["path"] = m_Path;
    record["adaptorType"] = static_cast<int>(m_AdaptorType);
    return record;
}

std::string AssetBundleMetadata::ToJsonString(bool prettyPrint) const {
    return ToJson().ToJson(prettyPrint ? 2 : -1);
}

AssetBundleMap::AssetBundleMap(const Engine::Data& records) {
    if (!records.IsArray())
        throw std::invalid_argument("assetBundles is not a list");
    for (const Engine::Data& record : records.Elements())
        Add(AssetBundleMetadata(record));
}

AssetBundleMap::AssetBundleMap(const std::vector<AssetBundleMetadata>& entries) {
    for (const AssetBundleMetadata& entry : entries)
        Add(entry);
}

void AssetBundleMap::Add(AssetBundleMetadata metadata) {
    auto entry = std::make_shared<const AssetBundleMetadata>(std::move(metadata));
    // When the name is already there, emplace leaves the first entry alone and returns false. The
    // throw comes before the push below, so the vector never gets an entry that the lookup map
    // lacks.
    if (!m_AssetBundleNamesToMetadata.emplace(entry->Name(), entry).second)
        throw std::invalid_argument("the asset bundle " + entry->Name() + " is in the map twice");
    m_Ordered.push_back(entry);
}

AssetBundleMap& AssetBundleMap::Instance() {
    // A function-local static is initialised once, even with several threads calling. An empty
    // fallback map is kept as well, so a failed load is not tried again.
    static AssetBundleMap map = LoadFromResources();
    return map;
}

AssetBundleAdaptorType AssetBundleMap::GetAdaptorType(const std::string& assetBundleName) const {
    auto metadata = GetAssetBundleMetadata(assetBundleName);
    // Unknown can also be the kind stored in a record; only a missing entry logs the warning.
    if (!metadata) {
        Engine::Log::Warning("[AssetBundleMap] No information found for asset bundle {}.", assetBundleName);
        return AssetBundleAdaptorType::Unknown;
    }
    return metadata->AdaptorType();
}

std::shared_ptr<const AssetBundleMetadata> AssetBundleMap::GetAssetBundleMetadata(
    const std::string& assetBundleName) const {
    auto found = m_AssetBundleNamesToMetadata.find(assetBundleName);
    return found == m_AssetBundleNamesToMetadata.end() ? nullptr : found->second;
}

Hash128 AssetBundleMap::GetAssetBundleHash(const std::string& assetBundleName) const {
    auto metadata = GetAssetBundleMetadata(assetBundleName);
    // Unlike GetAdaptorType this logs nothing of its own; the zero hash is the sign of an unknown
    // name.
    return metadata ? metadata->Hash() : Hash128{};
}

Engine::Data AssetBundleMap::ToJson() const {
    Engine::Data records = Engine::Data::MakeArray();
    // Walks the vector rather than the lookup map, which would sort the records by name and lose
    // their original order.
    for (const auto& entry : m_Ordered)
        records.Append(entry->ToJson());
    return records;
}

std::string AssetBundleMap::ToJsonString(bool prettyPrint) const {
    Engine::Data data = Engine::Data::MakeObject();
    // Wraps the list under the key that LoadFromResources looks for, so the output has the form of
    // the built-in text.
    data["assetBundles"] = ToJson();
    return data.ToJson(prettyPrint ? 2 : -1);
}

}  // namespace KavoCore::AssetBundles
