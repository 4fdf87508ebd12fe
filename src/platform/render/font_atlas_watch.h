#pragma once

#include <functional>
#include <memory>

#include "platform/render/font.h"
#include "platform/scene/event.h"

namespace Engine {

/// Follows the atlas of the one font a text draws with: the callback runs each time that atlas is rebuilt, so that
/// the text lays itself out again with glyphs that moved. Its owner follows none before it goes.
class FontAtlasWatch {
public:
    /// Follows the font (none stops following), tied to the owner; the same font again changes nothing.
    void Follow(const std::shared_ptr<Font>& font, const Object* owner, std::function<void()> onRebuilt) {
        if (font == m_Font)
            return;
        if (m_Font)
            m_Font->OnAtlasRebuilt.Unsubscribe(m_Rebuilt);
        m_Font = font;
        m_Rebuilt = m_Font ? m_Font->OnAtlasRebuilt.Subscribe(owner, std::move(onRebuilt)) : Connection{};
    }

private:
    std::shared_ptr<Font> m_Font;
    Connection m_Rebuilt;
};

}  // namespace Engine
