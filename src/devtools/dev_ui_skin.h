#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/core/log.h"
#include "platform/math/types.h"

namespace Engine {
class Font;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoDebug {

/// How one log type's lines look in the console and in toasts.
struct ConsoleStyle {
    static void Describe(Engine::Schema<ConsoleStyle>& schema);

    Engine::Color Color{1.0f};
    int FontSize = 15;  // pixels at scale 1, 6 to 30
    bool WordWrap = true;
};

/// The look of one kind of control: its text, its face and, when not 0, its fixed height in GUI units.
struct GuiStyle {
    static void Describe(Engine::Schema<GuiStyle>& schema);

    Engine::Color TextColor{1.0f};
    Engine::Color Background{0.0f, 0.0f, 0.0f, 0.0f};
    float FixedHeight = 0;
};

/// The developer tools' look, a built-in data asset: the fixed-width font every overlay text draws with, the
/// button, box and label styles, the console's style of each log type and the glyph of the console's follow
/// toggle.
class DevUISkin final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<DevUISkin>& schema);

    static constexpr const char* RESOURCE_NAME = "DevUISkin";
    static constexpr int CONSOLE_FONT_MIN = 6;
    static constexpr int CONSOLE_FONT_MAX = 30;
    static constexpr float DEFAULT_BUTTON_HEIGHT = 32;  // GUI units, when the skin fixes none

    /// A copy of the button style whose fixed height is the skin's, or 32 when that is 0.
    GuiStyle ButtonStyle() const;
    /// The style of a log type's lines, its font size kept within 6 to 30.
    ConsoleStyle ConsoleStyleFor(Engine::LogType type) const;

    /// Makes this skin's colours those of the GUI until Pop.
    void Push() const;
    static void Pop();

    std::shared_ptr<Engine::Font> TextFont;  // none keeps the GUI's own
    GuiStyle Button;
    GuiStyle Box;
    GuiStyle Label;
    ConsoleStyle ConsoleError;
    ConsoleStyle ConsoleAssert;
    ConsoleStyle ConsoleWarning;
    ConsoleStyle ConsoleLog;
    ConsoleStyle ConsoleException;
    std::string FollowGlyph = "ˇ";
};

}  // namespace KavoDebug
