/*
 * Picks a decoder by type name: a registered Reader gets the raw bytes, and other types are parsed
 * as JSON and filled field by field through their TypeInfo. A DataAssetContext goes along with the
 * field reads, passes asset references to the scene loader and gathers the problems into one
 * string. Bad fields are logged and do not fail the load; an unknown type or unreadable JSON does.
 */
#include "platform/assets/asset_readers.h"

#include <map>

#include "platform/core/log.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/schema.h"

namespace Engine {

namespace {

// A function-local static, so that decoders can be registered from static initialisers in whatever
// order those run.
std::map<std::string, AssetReaders::Reader, std::less<>>& Readers() {
    static std::map<std::string, AssetReaders::Reader, std::less<>> readers;
    return readers;
}

// What a data asset's fields may refer to: other assets, never scene objects.
class DataAssetContext final : public LoadContext {
public:
    explicit DataAssetContext(std::string& problems) : m_Problems(problems) {}

    Object* FindObject(const Data& reference, const TypeInfo*) override {
        Fail("", "a data asset cannot refer to the scene object " + reference.ToJson());
        return nullptr;
    }
    std::shared_ptr<Object> FindAsset(const Data& reference, std::type_index type) override {
        return SceneLoader::ResolveAsset(reference, type);
    }
    void Fail(std::string_view field, std::string_view why) override {
        // Joins the problems into one line, such as "speed: wrong type; hue: no such field on
        // Lamp".
        m_Problems += (m_Problems.empty() ? "" : "; ") + std::string(field) + ": " + std::string(why);
    }

private:
    std::string& m_Problems;
};

}  // namespace

void AssetReaders::Register(std::string typeName, Reader reader) {
    // A second registration under the same name replaces the first.
    Readers()[std::move(typeName)] = std::move(reader);
}

bool AssetReaders::Has(std::string_view typeName) {
    if (Readers().contains(typeName))
        return true;
    // The same test as in ReadData, so a type accepted here is not refused there for want of a
    // reader. The bytes themselves can still fail to decode.
    const TypeInfo* type = TypeRegistry::Find(typeName);
    return type && type->IsAsset && type->Create;
}

std::shared_ptr<Asset> AssetReaders::Read(std::string_view typeName, const Bytes& bytes, std::string& error) {
    // A registered decoder wins even when the type also has a schema.
    if (auto found = Readers().find(typeName); found != Readers().end())
        return found->second(bytes, error);
    std::string parseError;
    auto data =
        Data::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &parseError);
    if (!data) {
        error = std::string(typeName) + " data is not JSON: " + parseError;
        return nullptr;
    }
    return ReadData(typeName, *data, error);
}

std::shared_ptr<Asset> AssetReaders::ReadData(std::string_view typeName, const Data& data, std::string& error) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->IsAsset || !type->Create) {
        error = "no reader for asset type " + std::string(typeName);
        return nullptr;
    }
    // The cast relies on the IsAsset check above.
    std::shared_ptr<Asset> asset(static_cast<Asset*>(type->Create()));
    std::string problems;
    DataAssetContext context(problems);
    for (const auto& member : data.GetMembers()) {
        // A reference field can load another asset from inside Read, so this loop may run nested
        // for several assets at once.
        if (const FieldInfo* field = type->FindField(member.Key))
            field->Read(static_cast<Object*>(asset.get()), member.Value, context);
        else
            context.Fail(member.Key, "no such field on " + type->Name);
    }
    // The text is passed as an argument rather than as the format, because it can contain braces
    // from a reference's JSON.
    if (!problems.empty())
        Log::Write(LogType::Error, nullptr, "{0}", {"[AssetReaders] " + type->Name + ": " + problems});
    try {
        // Runs once the fields are read, but before LoadEntry sets the GUID and the fallback name.
        // An exception is logged and the asset is still returned.
        asset->OnLoaded();
    } catch (...) {
        Log::CurrentException(asset.get());
    }
    return asset;
}

}  // namespace Engine
