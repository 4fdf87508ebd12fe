/*
 * Registers a reader that copies an entry's bytes unchanged into a new TextAsset, with no decoding
 * and no error of its own.
 */
#include "platform/assets/text_asset.h"

#include "platform/assets/asset_readers.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(TextAsset, "Engine.TextAsset");

void TextAsset::Describe(Schema<TextAsset>&) {
    AssetReaders::Register("Engine.TextAsset", [](const Bytes& bytes, std::string&) -> std::shared_ptr<Asset> {
        return std::make_shared<TextAsset>(bytes);
    });
}

}  // namespace Engine
