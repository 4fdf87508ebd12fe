#include "devtools/dev_ui_skin.h"

#include <algorithm>

#include "platform/gui/gui.h"
#include "platform/render/font.h"
#include "platform/scene/schema.h"

namespace KavoDebug {

ENGINE_REGISTER(DevUISkin, "KavoDebug.DevUISkin");
ENGINE_REGISTER(ConsoleStyle, "KavoDebug.ConsoleStyle");
ENGINE_REGISTER(GuiStyle, "KavoDebug.GuiStyle");

void ConsoleStyle::Describe(Engine::Schema<ConsoleStyle>& schema) {
    schema.Field("Color", &ConsoleStyle::Color);
    schema.Field("FontSize", &ConsoleStyle::FontSize);
    schema.Field("WordWrap", &ConsoleStyle::WordWrap);
}

void GuiStyle::Describe(Engine::Schema<GuiStyle>& schema) {
    schema.Field("TextColor", &GuiStyle::TextColor);
    schema.Field("Background", &GuiStyle::Background);
    schema.Field("FixedHeight", &GuiStyle::FixedHeight);
}

void DevUISkin::Describe(Engine::Schema<DevUISkin>& schema) {
    schema.Base<Engine::Asset>();
    schema.Field("Font", &DevUISkin::TextFont);
    schema.Field("Button", &DevUISkin::Button);
    schema.Field("Box", &DevUISkin::Box);
    schema.Field("Label", &DevUISkin::Label);
    schema.Field("ConsoleError", &DevUISkin::ConsoleError);
    schema.Field("ConsoleAssert", &DevUISkin::ConsoleAssert);
    schema.Field("ConsoleWarning", &DevUISkin::ConsoleWarning);
    schema.Field("ConsoleLog", &DevUISkin::ConsoleLog);
    schema.Field("ConsoleException", &DevUISkin::ConsoleException);
    schema.Field("FollowGlyph", &DevUISkin::FollowGlyph);
}

GuiStyle DevUISkin::ButtonStyle() const {
    GuiStyle style = Button;
    if (style.FixedHeight == 0)
        style.FixedHeight = DEFAULT_BUTTON_HEIGHT;
    return style;
}

ConsoleStyle DevUISkin::ConsoleStyleFor(Engine::LogType type) const {
    ConsoleStyle style;
    switch (type) {
        case Engine::LogType::Error:
            style = ConsoleError;
            break;
        case Engine::LogType::Assert:
            style = ConsoleAssert;
            break;
        case Engine::LogType::Warning:
            style = ConsoleWarning;
            break;
        case Engine::LogType::Log:
            style = ConsoleLog;
            break;
        case Engine::LogType::Exception:
            style = ConsoleException;
            break;
    }
    style.FontSize = std::clamp(style.FontSize, CONSOLE_FONT_MIN, CONSOLE_FONT_MAX);
    return style;
}

void DevUISkin::Push() const {
    Engine::Gui::PushWindowBackground(Box.Background);
    Engine::Gui::PushButtonColor(Button.Background);
    Engine::Gui::PushTextColor(Label.TextColor);
}

void DevUISkin::Pop() {
    Engine::Gui::PopTextColor();
    Engine::Gui::PopButtonColor();
    Engine::Gui::PopWindowBackground();
}

}  // namespace KavoDebug
