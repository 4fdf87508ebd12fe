/*
 * Packs asset GUIDs into 16 bytes and moves references between stored data and memory. A stored
 * GUID is only checked against the library and kept packed, while any other non-null value is
 * resolved at once into a held object. LoadLazyAsset later turns the GUID's text into an asset of
 * the requested type.
 */
#include "platform/assets/lazy_asset.h"

#include <cstring>
#include <mutex>
#include <unordered_set>

#include "platform/assets/asset_library.h"
#include "platform/core/data.h"
#include "platform/scene/type_info.h"

namespace Engine::Detail {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// GUIDs that are not 32 lowercase hex digits, one copy each for the life of the program; there are only ever a
// few, since bundles are written with hex ones.
const std::string* SharedText(std::string_view text) {
    static std::mutex mutex;
    static std::unordered_set<std::string> texts;
    std::lock_guard lock(mutex);
    // Elements of the set keep their address when it grows, and equal texts share one element, so
    // comparing stored addresses compares the texts.
    return &*texts.emplace(text).first;
}

}  // namespace

PackedGuid::PackedGuid(std::string_view text) {
    if (text.empty())
        return;
    // Only 32 characters fill the 16 bytes; the pair "3f" becomes 3 << 4 | 15 = 63. An uppercase
    // digit ends the loop and sends the text to SharedText, which keeps its spelling.
    bool hex = text.size() == 2 * m_Bytes.size();
    for (size_t i = 0; hex && i < m_Bytes.size(); ++i) {
        int high = HexDigit(text[2 * i]);
        int low = HexDigit(text[2 * i + 1]);
        hex = high >= 0 && low >= 0;
        if (hex)
            m_Bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    if (hex) {
        m_Kind = Kind::Hex;
        return;
    }
    // Pairs before a bad digit are already stored. Equality compares all 16 bytes, so those the
    // address does not cover must be zero.
    m_Bytes = {};
    const std::string* shared = SharedText(text);
    std::memcpy(m_Bytes.data(), &shared, sizeof shared);
    m_Kind = Kind::Named;
}

std::string PackedGuid::Text() const {
    if (m_Kind == Kind::Named) {
        const std::string* shared = nullptr;
        std::memcpy(&shared, m_Bytes.data(), sizeof shared);
        return *shared;
    }
    std::string text;
    if (m_Kind == Kind::Hex) {
        static constexpr char DIGITS[] = "0123456789abcdef";
        text.reserve(2 * m_Bytes.size());
        for (uint8_t byte : m_Bytes) {
            text += DIGITS[byte >> 4];
            text += DIGITS[byte & 15];
        }
    }
    return text;
}

void ReadLazyAsset(const Data& value, LoadContext& context, std::type_index type, PackedGuid& guid,
                   std::shared_ptr<Object>& held) {
    if (value.IsNull())
        return;
    if (const Data* packed = value.Find("guid"); packed && packed->IsString()) {
        // Kept even when the library does not know it: the failure is reported, but the reference
        // still holds its GUID.
        guid = PackedGuid(packed->AsString());
        if (!AssetLibrary::Knows(packed->AsString()))
            context.Fail("", "no asset " + value.ToJson());
        return;
    }
    held = context.FindAsset(value, type);
    if (!held)
        context.Fail("", "no asset " + value.ToJson());
}

void WriteLazyAsset(const PackedGuid& guid, const Object* held, Data& value) {
    if (held) {
        value = Data(held->Name());
    } else if (guid.IsEmpty()) {
        value = Data();
    } else {
        value = Data::MakeObject();
        value["guid"] = Data(guid.Text());
    }
}

std::shared_ptr<Object> LoadLazyAsset(const std::string& guid, std::type_index type) {
    return AssetLibrary::Narrow(AssetLibrary::LoadOnDemand(guid), type);
}

}  // namespace Engine::Detail
