#include "platform/assets/lazy_asset.h"

#include "platform/assets/asset_library.h"
#include "platform/core/data.h"
#include "platform/scene/type_info.h"

namespace Engine::Detail {

void ReadLazyAsset(const Data& value, LoadContext& context, std::type_index type, std::string& guid,
                   std::shared_ptr<Object>& held) {
    if (value.IsNull())
        return;
    if (const Data* packed = value.Find("guid"); packed && packed->IsString()) {
        guid = packed->AsString();
        if (!AssetLibrary::Knows(guid))
            context.Fail("", "no asset " + value.ToJson());
        return;
    }
    held = context.FindAsset(value, type);
    if (!held)
        context.Fail("", "no asset " + value.ToJson());
}

void WriteLazyAsset(const std::string& guid, const Object* held, Data& value) {
    if (held) {
        value = Data(held->Name());
    } else if (guid.empty()) {
        value = Data();
    } else {
        value = Data::MakeObject();
        value["guid"] = Data(guid);
    }
}

std::shared_ptr<Object> LoadLazyAsset(const std::string& guid, std::type_index type) {
    return AssetLibrary::Narrow(AssetLibrary::LoadOnDemand(guid), type);
}

}  // namespace Engine::Detail
