// The overlay's console page, its toasts and the export of the console to a file.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "devtools/dev_ui.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/storage/paths.h"

namespace KavoDebug {

constexpr int CONSOLE_FONT_MIN = 6;   // pixels
constexpr int CONSOLE_FONT_MAX = 30;  // pixels
constexpr float GUI_FONT_SIZE = 15;   // pixels of the GUI's own font
constexpr const char* EXPORT_FILE_NAME = "exportedConsole.txt";
constexpr const char* ELLIPSIS = "...";
constexpr size_t MIN_TOAST_CHARACTERS = 4;

void DevUI::AdjustConsoleWordWrap(bool wrap) {
    for (ConsoleStyle& style : m_ConsoleStyles)
        style.WordWrap = wrap;
}

void DevUI::AdjustConsoleFontSize(int delta) {
    for (ConsoleStyle& style : m_ConsoleStyles)
        style.FontSize = std::clamp(style.FontSize + delta, CONSOLE_FONT_MIN, CONSOLE_FONT_MAX);
}

void DevUI::OpenConsole() {
    SetState(DevUIState::Visible);
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        if (m_Pages[i] && m_Pages[i]->Name == "Console") {
            SetCurrentPageIndex(static_cast<int>(i));
            break;
        }
    }
    m_ConsoleAutoScroll = true;
}

std::string DevUI::WriteConsoleToFile() {
    const std::string path = Engine::Paths::PersistentData() + "/" + EXPORT_FILE_NAME;
    std::ofstream file(path, std::ios::app);
    for (const ConsoleMessage& message : m_ConsoleMessages)
        file << message.Message << '\n';
    file.close();
    if (file.good())
        Engine::Log::Info("Wrote console log to file {}", path);
    else
        Engine::Log::Warning("Could not write the console log to {}", path);
    return path;
}

namespace {

// Counts UTF-8 code points, so that a cut never splits a character.
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((text[i] & 0xC0) != 0x80 && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::string DevUI::ToastText(const std::string& message, float maxWidth, float textWidth) {
    const size_t lineEnd = message.find('\n');
    std::string text = message.substr(0, lineEnd);
    const bool cut = lineEnd != std::string::npos;
    const size_t length = CharacterCount(text);
    if (textWidth > maxWidth && length > 0) {
        const float average = textWidth / static_cast<float>(length);
        const size_t fit = std::max(MIN_TOAST_CHARACTERS, static_cast<size_t>(std::nearbyint(maxWidth / average)));
        if (fit < length)
            return FirstCharacters(text, fit - 3) + ELLIPSIS;
    } else if (cut) {
        text += ELLIPSIS;
    }
    return text;
}

bool DevUI::DrawToastConsoleMessage(const ConsoleMessage& message, float maxWidth, size_t index) {
    using Engine::Gui;
    const float s = Scale();
    const ConsoleStyle& style = m_ConsoleStyles[static_cast<size_t>(message.LogType)];
    const std::string firstLine = message.Message.substr(0, message.Message.find('\n'));
    const float width = Gui::TextWidth(firstLine) / s;
    const std::string text = ToastText(message.Message, maxWidth, width);
    Gui::PushId("toast" + std::to_string(index));
    Gui::PushTextColor(style.Color);
    const bool clicked = Gui::Button(text);
    Gui::PopTextColor();
    Gui::PopId();
    if (clicked)
        OpenConsole();
    return clicked;
}

void DevUI::DrawToastWindow() {
    using Engine::Gui;
    const float now = Engine::Time::Now();
    std::erase_if(m_ToastMessages, [now](const ConsoleMessage& m) { return m.Age(now) > TOAST_SECONDS; });
    if (m_ToastMessages.empty())
        return;
    const float s = Scale();
    const Engine::Vector2 screen = ScreenSize();
    Gui::SetNextWindowPos({screen.x / 4, screen.y * 5 / 8});
    Gui::SetNextWindowSize({screen.x / 2, screen.y / 4});
    Gui::Begin("##DevUIToasts", nullptr,
               Gui::NoTitleBar | Gui::NoResize | Gui::NoMove | Gui::NoCollapse | Gui::NoSavedSettings |
                   Gui::NoScrollbar | Gui::NoBackground);
    Gui::SetWindowFontScale(s);
    const float maxWidth = screen.x / 2 / s - 20;
    const size_t first = m_ToastMessages.size() > TOAST_SHOWN ? m_ToastMessages.size() - TOAST_SHOWN : 0;
    for (size_t i = first; i < m_ToastMessages.size(); ++i) {
        const float age = m_ToastMessages[i].Age(now);
        Gui::PushAlpha(1 - std::clamp((age - (TOAST_SECONDS - TOAST_FADE_SECONDS)) / TOAST_FADE_SECONDS, 0.0f, 1.0f));
        const bool clicked = DrawToastConsoleMessage(m_ToastMessages[i], maxWidth, i);
        Gui::PopAlpha();
        if (clicked)
            break;  // the list may not change under us, but the console now shows what the toast said
    }
    Gui::End();
}

void DevUI::DrawConsolePage(DevUIPage& page) {
    using Engine::Gui;
    const float s = Scale();
    if (Gui::PointerDragging() &&
        Engine::Rect{page.LastRect.X * s, page.LastRect.Y * s, page.LastRect.Width * s, page.LastRect.Height * s}
            .Contains(Gui::PointerPosition()))
        m_ConsoleAutoScroll = false;
    const float button = 130 * s;
    const bool sending = BugReporter::Instance().IsSendingBugReport();
    Gui::BeginDisabled(sending);
    if (Gui::Button("System Info", {button, 0}))
        Engine::Log::Info("{}", GetSystemInfoDump());
    Gui::SameLineIfFits(button);
    if (Gui::Button(sending ? "Exporting..." : "Export", {button, 0}))
        BugReporter::Instance().SendBugReport();
    Gui::SameLineIfFits(button);
    if (Gui::Button("Write to file", {button, 0}))
        WriteConsoleToFile();
    NextOnRow("Wrap");
    bool wrap = m_ConsoleStyles[0].WordWrap;
    if (Gui::Checkbox("Wrap", &wrap))
        AdjustConsoleWordWrap(wrap);
    Gui::SameLineIfFits(50 * s);
    if (Gui::Button("f-", {50 * s, 0}))
        AdjustConsoleFontSize(-1);
    Gui::SameLineIfFits(50 * s);
    if (Gui::Button("F+", {50 * s, 0}))
        AdjustConsoleFontSize(+1);
    const std::string follow = m_Skin ? m_Skin->FollowGlyph : std::string("ˇ");
    NextOnRow(follow);
    Gui::Checkbox(follow, &m_ConsoleAutoScroll);
    Gui::EndDisabled();
    Gui::BeginChild("##console", {0, 0}, true);
    for (size_t i = 0; i < m_ConsoleMessages.size(); ++i)
        DrawConsoleMessage(m_ConsoleMessages[i], i);
    if (m_ConsoleAutoScroll)
        Gui::SetScrollHereY(1.0f);
    Gui::EndChild();
}

void DevUI::DrawConsoleMessage(const ConsoleMessage& message, size_t index) {
    using Engine::Gui;
    const ConsoleStyle& style = m_ConsoleStyles[static_cast<size_t>(message.LogType)];
    Engine::Node* transform = GetObjectTransform(message.Context.Get());
    const bool on = transform && transform == m_DebugCameraTarget.Get();
    Gui::PushId(std::to_string(index));
    Gui::SetWindowFontScale(Scale() * static_cast<float>(style.FontSize) / GUI_FONT_SIZE);
    Gui::PushTextColor(style.Color);
    Gui::PushTextWrap(style.WordWrap ? Gui::ContentRegionAvail().x : 0);
    const bool clicked = Gui::Selectable(message.Message, on);
    Gui::PopTextWrap();
    Gui::PopTextColor();
    Gui::SetWindowFontScale(Scale());
    Gui::PopId();
    if (!clicked)
        return;
    m_DebugCameraTarget = on ? nullptr : transform;
}

}  // namespace KavoDebug
