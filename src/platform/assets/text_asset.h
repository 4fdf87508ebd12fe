#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/assets/bundle_file.h"

namespace Engine {

template <class T>
class Schema;

/// Packed text or raw bytes, handed over as they were written.
class TextAsset final : public Asset {
public:
    static void Describe(Schema<TextAsset>& schema);

    TextAsset() = default;
    explicit TextAsset(Bytes bytes) : m_Bytes(std::move(bytes)) {}

    std::string Text() const { return std::string(m_Bytes.begin(), m_Bytes.end()); }
    const Bytes& GetBytes() const { return m_Bytes; }

private:
    Bytes m_Bytes;
};

}  // namespace Engine
