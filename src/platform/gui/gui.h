#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/types.h"

namespace Engine {

class Font;

/// The immediate-mode GUI for developer tools: one frame of it per app frame, begun before the components' GUI
/// hooks and drawn after them over everything else. Coordinates are pixels from the top left, as on screen.
/// It reads the same touches as the app and never keeps them from it.
class Gui {
public:
    /// Plugs the GUI into the frame. Safe to call more than once.
    static void Install();
    /// True between the frame's begin and end, when widgets may be drawn.
    static bool InFrame();
    /// Vertices the last frame drew; zero when no window was open, which then cost no draw call.
    static int LastVertexCount();
    /// The face every GUI text draws with, from the next frame on (its own face, at 15 pixels a unit of font
    /// scale); before any is given, the installed "DejaVu Sans Mono". None keeps the current one.
    static void SetFont(std::shared_ptr<Font> font);
    static const std::shared_ptr<Font>& GetFont();
    /// Whether the atlas draws the character as itself rather than as '?'. A text with characters the atlas lacks
    /// adds them, from the font or the default faces behind it, before the next frame.
    static bool CanShow(char32_t character);

    /// A button, check box or selectable as the last drawn frame showed it, in pixels from the top left: its
    /// whole area, and the part of it that its window left in sight (empty when none). Label is its text
    /// before any "##"; Path is the ids pushed round it and the label, joined by '/'.
    struct ShownItem {
        std::string Label;
        std::string Path;
        Rect Area;
        Rect Visible;
    };
    /// The first item of the last drawn frame whose label, path or end of its path (from a '/') is this, so
    /// that scripts and tests press what a user would see; none when no such item was drawn.
    static std::optional<ShownItem> FindShownItem(std::string_view label);
    static const std::vector<ShownItem>& ShownItems();

    enum WindowFlags : int {
        None = 0,
        NoTitleBar = 1 << 0,
        NoResize = 1 << 1,
        NoMove = 1 << 2,
        NoScrollbar = 1 << 3,
        NoCollapse = 1 << 5,
        AlwaysAutoResize = 1 << 6,
        NoBackground = 1 << 7,
        NoSavedSettings = 1 << 8,
        NoBringToFrontOnFocus = 1 << 13,  // stays behind the other windows, also when touched
        NoInputs = (1 << 9) | (1 << 18) | (1 << 19),
    };

    // Windows
    static void SetNextWindowPos(Vector2 position, bool always = true, Vector2 pivot = {0, 0});
    static void SetNextWindowSize(Vector2 size, bool always = true);
    static void SetNextWindowBgAlpha(float alpha);
    /// Opens a window; returns false when it is collapsed. Call End() either way. `open` gets a close box.
    static bool Begin(const std::string& title, bool* open = nullptr, int flags = None);
    static void End();
    static bool BeginChild(const std::string& id, Vector2 size = {0, 0}, bool border = false, int flags = None);
    static void EndChild();
    static Vector2 WindowPos();
    static Vector2 WindowSize();
    static void SetWindowFontScale(float scale);
    static bool IsWindowHovered();
    static float ScrollY();
    static float ScrollMaxY();
    static void SetScrollHereY(float ratio = 0.5f);

    // Layout
    static void SameLine(float offset = 0, float spacing = -1);
    /// Ends the row, also right after a SameLine.
    static void NewLine();
    /// Keeps the next item on the row when what is left of it is at least width, else starts a new row.
    static void SameLineIfFits(float width);
    /// Where the next widget goes, in pixels from the current window's top left.
    static Vector2 CursorPos();
    static void SetCursorPos(Vector2 position);
    /// Empty space that the layout counts, as a widget of that size.
    static void Dummy(Vector2 size);
    static void Separator();
    static void Spacing();
    static void Indent(float width = 0);
    static void Unindent(float width = 0);
    static Vector2 ContentRegionAvail();
    static void SetNextItemWidth(float width);
    static void PushId(const std::string& id);
    static void PopId();

    // Widgets
    static void Text(std::string_view text);
    static void TextColored(const Color& color, std::string_view text);
    static void TextWrapped(std::string_view text);
    static bool Button(const std::string& label, Vector2 size = {0, 0});
    static bool SmallButton(const std::string& label);
    static bool Checkbox(const std::string& label, bool* value);
    static bool SliderFloat(const std::string& label, float* value, float min, float max, const char* format = "%.2f");
    static bool SliderInt(const std::string& label, int* value, int min, int max);
    static bool Combo(const std::string& label, int* current, std::span<const std::string> items);
    static bool Selectable(const std::string& label, bool selected = false);
    static bool InputText(const std::string& label, std::string& text);
    static void PlotLines(const std::string& label, std::span<const float> values, float min, float max, Vector2 size);
    static bool CollapsingHeader(const std::string& label, bool openByDefault = false);
    static bool IsItemClicked();
    /// A button that reads as held down while pressed; draws nothing of its own.
    static bool InvisibleButton(const std::string& id, Vector2 size);
    static bool IsItemActive();
    /// The last item's rectangle, in pixels from the top left.
    static Rect ItemRect();
    static float TextWidth(std::string_view text);
    static float FrameHeight();

    // Looks
    /// Tints buttons (and their hovered and held faces) until PopButtonColor.
    static void PushButtonColor(const Color& color);
    static void PopButtonColor();
    static void PushTextColor(const Color& color);
    static void PopTextColor();
    /// Multiplies the alpha of what follows until PopAlpha.
    /// The background of the windows begun until the pop.
    static void PushWindowBackground(const Color& color);
    static void PopWindowBackground();
    static void PushAlpha(float alpha);
    static void PopAlpha();
    static void BeginDisabled(bool disabled = true);
    static void EndDisabled();
    /// Text and selectables break their lines to fit width from the cursor on; 0 or less for no breaking.
    static void PushTextWrap(float width);
    static void PopTextWrap();

    // Shapes drawn over the current window, in pixels from the top left of the screen
    static void DrawLine(Vector2 from, Vector2 to, const Color& color, float thickness = 1);
    static void DrawRectFilled(const Rect& rect, const Color& color);
    /// Whether the current window has the focus.
    static bool IsWindowFocused();

    // Pointer, as the GUI reads it this frame
    static Vector2 PointerPosition();
    static bool PointerHeld();
    static bool PointerDragging();

    /// Ends whatever a failed callback left open, so that the next frame starts clean; logs what it closed.
    static void Recover();
};

}  // namespace Engine
