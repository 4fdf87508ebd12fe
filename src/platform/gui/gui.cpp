#include "platform/gui/gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/gui_renderer.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/font.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

constexpr float FONT_SIZE = 15.0f;  // pixels at scale 1
// What the atlas always holds: Latin-1 and Latin Extended-A, the caron that the console's follow toggle shows,
// Greek and Cyrillic. Other characters (Chinese, Japanese, ...) join it as texts bring them.
constexpr ImWchar BASE_RANGES[] = {0x0020, 0x017F, 0x02C7, 0x02C7, 0x0370, 0x03FF, 0x0400, 0x052F};
constexpr char32_t LAST_ATLAS_CHARACTER = 0xFFFF;      // the atlas keys its glyphs by 16 bits
constexpr const char* FONT_NAME = "DejaVu Sans Mono";  // until the GUI is given a font

std::vector<std::string> s_IdPath;        // the ids pushed, outermost first
std::vector<Gui::ShownItem> s_Items;      // pressable items of the frame being drawn
std::vector<Gui::ShownItem> s_LastItems;  // and of the last one drawn
std::shared_ptr<Font> s_Font;             // whose bytes the GUI's atlas reads
std::shared_ptr<Font> s_Fallback;         // faces for what the GUI's font lacks
std::set<char32_t> s_Extra;               // characters met outside the base ranges
std::vector<ImWchar> s_Ranges;            // the atlas's ranges for its first face, which it reads while it builds
std::vector<std::vector<ImWchar>> s_LaterRanges;  // and for each face after it, what it alone adds
bool s_FontChanged = false;

bool s_Installed = false;
bool s_InFrame = false;
int s_LastVertices = 0;

ImVec2 ToIm(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromIm(ImVec2 v) {
    return {v.x, v.y};
}

bool InBaseRanges(char32_t character) {
    for (size_t i = 0; i + 1 < std::size(BASE_RANGES); i += 2)
        if (character >= BASE_RANGES[i] && character <= BASE_RANGES[i + 1])
            return true;
    return false;
}

// Reads one UTF-8 sequence from text at i, moving i past it; a broken one reads as nothing (0).
char32_t NextCharacter(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (length < 0)
        return 0;
    char32_t character = lead & (0x3F >> length);
    for (int k = 0; k < length; ++k, ++i) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
        character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return character;
}

// Notes the characters of a text that the atlas lacks; the atlas is laid out again before the next frame.
void Notice(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const char32_t character = NextCharacter(text, i);
        if (character == 0 || character > LAST_ATLAS_CHARACTER || InBaseRanges(character))
            continue;
        if (s_Extra.insert(character).second)
            s_FontChanged = true;
    }
}

void BuildRanges() {
    s_Ranges.assign(std::begin(BASE_RANGES), std::end(BASE_RANGES));
    for (char32_t character : s_Extra) {
        s_Ranges.push_back(static_cast<ImWchar>(character));
        s_Ranges.push_back(static_cast<ImWchar>(character));
    }
    s_Ranges.push_back(0);
    s_LaterRanges.clear();
}

// The characters of the atlas's ranges that a later face has and none before it: the atlas takes a copy of
// every face it is given, whole, so a fallback face of several megabytes is given only when it adds a glyph.
std::vector<ImWchar> LaterRanges(const Font& font, size_t face, std::vector<char32_t>& missing) {
    std::vector<ImWchar> ranges;
    std::erase_if(missing, [&](char32_t character) {
        if (!font.FaceHasCharacter(face, character))
            return false;
        ranges.push_back(static_cast<ImWchar>(character));
        ranges.push_back(static_cast<ImWchar>(character));
        return true;
    });
    if (!ranges.empty())
        ranges.push_back(0);
    return ranges;
}

// Adds the faces of the font to the atlas: the first face of all gives the metrics, later ones only fill in
// the characters that earlier ones lack, in `missing` once the first is in.
void AddFaces(ImFontAtlas& fonts, const Font& font, bool& first, std::vector<char32_t>& missing) {
    for (size_t face = 0; face < font.FaceCount(); ++face) {
        std::span<const uint8_t> bytes = font.FaceBytes(face);
        if (bytes.empty())
            continue;
        const ImWchar* ranges = s_Ranges.data();
        if (!first) {
            std::vector<ImWchar> adds = LaterRanges(font, face, missing);
            if (adds.empty())
                continue;
            ranges = s_LaterRanges.emplace_back(std::move(adds)).data();
        }
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;  // the font keeps its bytes
        config.FontNo = font.FaceIndex(face);
        config.MergeMode = !first;
        // The atlas only reads the bytes, whatever its signature says.
        void* data = const_cast<uint8_t*>(bytes.data());
        if (!fonts.AddFontFromMemoryTTF(data, static_cast<int>(bytes.size()), FONT_SIZE, &config, ranges) || !first)
            continue;
        first = false;
        for (size_t i = 0; s_Ranges[i] != 0; i += 2)
            for (char32_t character = s_Ranges[i]; character <= s_Ranges[i + 1]; ++character)
                if (!font.FaceHasCharacter(face, character))
                    missing.push_back(character);
    }
}

// Lays the atlas out afresh from the GUI's font and the default faces behind it; the renderer uploads it with its
// next draw.
void BuildFonts() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.Clear();
    fonts.SetTexID(ImTextureID{});
    if (!s_Font)
        s_Font = Font::Find(FONT_NAME, static_cast<int>(FONT_SIZE));
    if (!s_Fallback)
        s_Fallback = Font::Default(static_cast<int>(FONT_SIZE));
    BuildRanges();
    bool first = true;
    std::vector<char32_t> missing;
    if (s_Font)
        AddFaces(fonts, *s_Font, first, missing);
    if (s_Fallback && s_Fallback != s_Font)
        AddFaces(fonts, *s_Fallback, first, missing);
    if (first)
        fonts.AddFontDefault();
    fonts.Build();
    // The atlas took a copy of each face's whole file to build from; it is laid out again from the fonts
    // themselves when its characters change, so the copies go now.
    fonts.ClearInputData();
    // Copying read the files whole; the glyphs are in the atlas now.
    for (const std::shared_ptr<Font>& font : {s_Font, s_Fallback})
        if (font)
            font->LetGoOfReadPages();
    s_FontChanged = false;
}

void CreateContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window layouts are not kept between runs
    io.ConfigFlags |= ImGuiConfigFlags_IsTouchScreen;
    BuildFonts();
    ImGui::StyleColorsDark();
}

// The GUI reads the first touch as its mouse; the app still sees every touch as it was.
void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    Vector2Int size = Display::IsOpen() ? Display::PixelSize() : Vector2Int(1136, 640);
    io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
    io.DeltaTime = Time::UnscaledDeltaTime() > 0 ? Time::UnscaledDeltaTime() : 1.0f / 60.0f;
    bool down = false;
    Vector2 position = io.MousePos.x < 0 ? Vector2(-1.0f) : Vector2(io.MousePos.x, io.MousePos.y);
    if (Input::TouchCount() > 0) {
        const TouchState& touch = Input::GetTouch(0);
        position = {touch.Position.x, io.DisplaySize.y - touch.Position.y};
        down = touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled;
    }
    io.MousePos = ImVec2(position.x, position.y);
    io.MouseDown[0] = down;
}

void LogRecovery(void*, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Log::Warning("[Gui] closed what a failed callback left open: {}", text);
}

void BeginFrame() {
    if (!ImGui::GetCurrentContext())
        CreateContext();
    else if (s_FontChanged)
        BuildFonts();
    FeedInput();
    ImGui::NewFrame();
    s_InFrame = true;
}

// Notes where the item just drawn went, and what of it its window lets show.
void Record(const std::string& label) {
    Rect area = Gui::ItemRect();
    ImRect clip = ImGui::GetCurrentWindow()->ClipRect;
    float left = std::max(area.X, clip.Min.x), top = std::max(area.Y, clip.Min.y);
    float right = std::min(area.X + area.Width, clip.Max.x), bottom = std::min(area.Y + area.Height, clip.Max.y);
    Rect visible{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    std::string shown = label.substr(0, label.find("##"));
    std::string path;
    for (const std::string& id : s_IdPath)
        path += id + "/";
    s_Items.push_back({shown, path + shown, area, visible});
}

void EndFrame() {
    if (!s_InFrame)
        return;
    Gui::Recover();
    s_LastItems.swap(s_Items);
    s_Items.clear();
    s_IdPath.clear();
    s_InFrame = false;
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    s_LastVertices = data ? data->TotalVtxCount : 0;
    if (s_LastVertices > 0)
        GuiRenderer::Draw(*data);
}

}  // namespace

void Gui::Install() {
    if (s_Installed)
        return;
    s_Installed = true;
    World::Get().AddPhase(FramePhase::BeforeGui, &BeginFrame);
    World::Get().AddPhase(FramePhase::Gui, &EndFrame);
}

void Gui::SetFont(std::shared_ptr<Font> font) {
    if (font == s_Font || !font)
        return;
    s_Font = std::move(font);
    s_FontChanged = true;
}

const std::shared_ptr<Font>& Gui::GetFont() {
    return s_Font;
}

bool Gui::CanShow(char32_t character) {
    if (!ImGui::GetCurrentContext() || character > LAST_ATLAS_CHARACTER)
        return false;
    const ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    return !fonts.Fonts.empty() && fonts.Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(character)) != nullptr;
}

const std::vector<Gui::ShownItem>& Gui::ShownItems() {
    return s_LastItems;
}

std::optional<Gui::ShownItem> Gui::FindShownItem(std::string_view label) {
    for (const ShownItem& item : s_LastItems)
        if (item.Label == label || item.Path == label ||
            (item.Path.size() > label.size() && item.Path.ends_with(label) &&
             item.Path[item.Path.size() - label.size() - 1] == '/'))
            return item;
    return std::nullopt;
}

bool Gui::InFrame() {
    return s_InFrame;
}

int Gui::LastVertexCount() {
    return s_LastVertices;
}

void Gui::Recover() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context)
        return;
    ImGui::ErrorCheckEndFrameRecover(&LogRecovery, nullptr);
}

void Gui::SetNextWindowPos(Vector2 position, bool always, Vector2 pivot) {
    ImGui::SetNextWindowPos(ToIm(position), always ? ImGuiCond_Always : ImGuiCond_Once, ToIm(pivot));
}

void Gui::SetNextWindowSize(Vector2 size, bool always) {
    ImGui::SetNextWindowSize(ToIm(size), always ? ImGuiCond_Always : ImGuiCond_Once);
}

void Gui::SetNextWindowBgAlpha(float alpha) {
    ImGui::SetNextWindowBgAlpha(alpha);
}

bool Gui::Begin(const std::string& title, bool* open, int flags) {
    return ImGui::Begin(title.c_str(), open, flags);
}

void Gui::End() {
    ImGui::End();
}

bool Gui::BeginChild(const std::string& id, Vector2 size, bool border, int flags) {
    return ImGui::BeginChild(id.c_str(), ToIm(size), border, flags);
}

void Gui::EndChild() {
    ImGui::EndChild();
}

Vector2 Gui::WindowPos() {
    return FromIm(ImGui::GetWindowPos());
}

Vector2 Gui::WindowSize() {
    return FromIm(ImGui::GetWindowSize());
}

void Gui::SetWindowFontScale(float scale) {
    ImGui::SetWindowFontScale(scale);
}

bool Gui::IsWindowHovered() {
    return ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
}

float Gui::ScrollY() {
    return ImGui::GetScrollY();
}

float Gui::ScrollMaxY() {
    return ImGui::GetScrollMaxY();
}

void Gui::SetScrollHereY(float ratio) {
    ImGui::SetScrollHereY(ratio);
}

void Gui::SameLine(float offset, float spacing) {
    ImGui::SameLine(offset, spacing);
}

void Gui::NewLine() {
    ImGui::NewLine();
}

void Gui::SameLineIfFits(float width) {
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < width)
        ImGui::NewLine();
}

Vector2 Gui::CursorPos() {
    return FromIm(ImGui::GetCursorPos());
}

void Gui::SetCursorPos(Vector2 position) {
    ImGui::SetCursorPos(ToIm(position));
}

void Gui::Dummy(Vector2 size) {
    ImGui::Dummy(ToIm(size));
}

void Gui::Separator() {
    ImGui::Separator();
}

void Gui::Spacing() {
    ImGui::Spacing();
}

void Gui::Indent(float width) {
    ImGui::Indent(width);
}

void Gui::Unindent(float width) {
    ImGui::Unindent(width);
}

Vector2 Gui::ContentRegionAvail() {
    return FromIm(ImGui::GetContentRegionAvail());
}

void Gui::PushId(const std::string& id) {
    ImGui::PushID(id.c_str());
    s_IdPath.push_back(id);
}

void Gui::PopId() {
    ImGui::PopID();
    if (!s_IdPath.empty())
        s_IdPath.pop_back();
}

void Gui::Text(std::string_view text) {
    Notice(text);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void Gui::TextColored(const Color& color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
    Text(text);
    ImGui::PopStyleColor();
}

void Gui::TextWrapped(std::string_view text) {
    ImGui::PushTextWrapPos(0.0f);
    Text(text);
    ImGui::PopTextWrapPos();
}

bool Gui::Button(const std::string& label, Vector2 size) {
    Notice(label);
    bool pressed = ImGui::Button(label.c_str(), ToIm(size));
    Record(label);
    return pressed;
}

bool Gui::SmallButton(const std::string& label) {
    Notice(label);
    bool pressed = ImGui::SmallButton(label.c_str());
    Record(label);
    return pressed;
}

bool Gui::Checkbox(const std::string& label, bool* value) {
    Notice(label);
    bool pressed = ImGui::Checkbox(label.c_str(), value);
    Record(label);
    return pressed;
}

bool Gui::SliderFloat(const std::string& label, float* value, float min, float max, const char* format) {
    return ImGui::SliderFloat(label.c_str(), value, min, max, format);
}

bool Gui::SliderInt(const std::string& label, int* value, int min, int max) {
    return ImGui::SliderInt(label.c_str(), value, min, max);
}

bool Gui::Combo(const std::string& label, int* current, std::span<const std::string> items) {
    bool changed = false;
    const char* preview = *current >= 0 && static_cast<size_t>(*current) < items.size()
                              ? items[static_cast<size_t>(*current)].c_str()
                              : "";
    Notice(label);
    Notice(preview);
    if (ImGui::BeginCombo(label.c_str(), preview)) {
        for (size_t i = 0; i < items.size(); ++i) {
            Notice(items[i]);
            bool selected = static_cast<int>(i) == *current;
            if (ImGui::Selectable(items[i].c_str(), selected)) {
                *current = static_cast<int>(i);
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    return changed;
}

bool Gui::Selectable(const std::string& label, bool selected) {
    // Under a pushed text wrap the label breaks into lines, and the selectable is as high as they are.
    Notice(label);
    const float wrapAt = ImGui::GetCurrentWindow()->DC.TextWrapPos;
    const std::string shown = label.substr(0, label.find("##"));
    const float wrapWidth = wrapAt - ImGui::GetCursorPosX();
    if (wrapAt <= 0 || shown.empty() || ImGui::CalcTextSize(shown.c_str()).x <= wrapWidth) {
        bool pressed = ImGui::Selectable(label.c_str(), selected);
        Record(label);
        return pressed;
    }
    const ImVec2 size = ImGui::CalcTextSize(shown.c_str(), nullptr, false, wrapWidth);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::PushID(label.c_str());
    bool pressed = ImGui::Selectable("##wrapped", selected, ImGuiSelectableFlags_None, ImVec2(wrapWidth, size.y));
    ImGui::PopID();
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, ImGui::GetColorU32(ImGuiCol_Text),
                                        shown.c_str(), nullptr, wrapWidth);
    Record(label);
    return pressed;
}

bool Gui::InputText(const std::string& label, std::string& text) {
    Notice(label);
    Notice(text);
    return ImGui::InputText(label.c_str(), &text);
}

void Gui::PlotLines(const std::string& label, std::span<const float> values, float min, float max, Vector2 size) {
    ImGui::PlotLines(label.c_str(), values.data(), static_cast<int>(values.size()), 0, nullptr, min, max, ToIm(size));
}

bool Gui::CollapsingHeader(const std::string& label, bool openByDefault) {
    Notice(label);
    return ImGui::CollapsingHeader(label.c_str(), openByDefault ? ImGuiTreeNodeFlags_DefaultOpen : 0);
}

bool Gui::IsItemClicked() {
    return ImGui::IsItemClicked();
}

void Gui::SetNextItemWidth(float width) {
    ImGui::SetNextItemWidth(width);
}

bool Gui::InvisibleButton(const std::string& id, Vector2 size) {
    return ImGui::InvisibleButton(id.c_str(), ToIm(size));
}

bool Gui::IsItemActive() {
    return ImGui::IsItemActive();
}

Rect Gui::ItemRect() {
    ImVec2 min = ImGui::GetItemRectMin();
    ImVec2 max = ImGui::GetItemRectMax();
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

float Gui::TextWidth(std::string_view text) {
    Notice(text);
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

float Gui::FrameHeight() {
    return ImGui::GetFrameHeight();
}

void Gui::PushWindowBackground(const Color& color) {
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(color.r, color.g, color.b, color.a));
}

void Gui::PopWindowBackground() {
    ImGui::PopStyleColor();
}

namespace {

ImU32 Packed(const Color& color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

}  // namespace

void Gui::DrawLine(Vector2 from, Vector2 to, const Color& color, float thickness) {
    ImGui::GetWindowDrawList()->AddLine(ToIm(from), ToIm(to), Packed(color), thickness);
}

void Gui::DrawRectFilled(const Rect& rect, const Color& color) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToIm(rect.Min()), ToIm(rect.Max()), Packed(color));
}

bool Gui::IsWindowFocused() {
    return ImGui::IsWindowFocused();
}

void Gui::PushButtonColor(const Color& color) {
    ImVec4 face(color.r, color.g, color.b, color.a);
    ImGui::PushStyleColor(ImGuiCol_Button, face);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, face);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, face);
}

void Gui::PopButtonColor() {
    ImGui::PopStyleColor(3);
}

void Gui::PushTextColor(const Color& color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
}

void Gui::PopTextColor() {
    ImGui::PopStyleColor();
}

void Gui::PushAlpha(float alpha) {
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * alpha);
}

void Gui::PopAlpha() {
    ImGui::PopStyleVar();
}

void Gui::BeginDisabled(bool disabled) {
    ImGui::BeginDisabled(disabled);
}

void Gui::EndDisabled() {
    ImGui::EndDisabled();
}

void Gui::PushTextWrap(float width) {
    ImGui::PushTextWrapPos(width <= 0 ? -1.0f : ImGui::GetCursorPosX() + width);
}

void Gui::PopTextWrap() {
    ImGui::PopTextWrapPos();
}

Vector2 Gui::PointerPosition() {
    return ImGui::GetCurrentContext() ? FromIm(ImGui::GetIO().MousePos) : Vector2(-1.0f);
}

bool Gui::PointerHeld() {
    return ImGui::GetCurrentContext() && ImGui::GetIO().MouseDown[0];
}

bool Gui::PointerDragging() {
    return ImGui::GetCurrentContext() && ImGui::IsMouseDragging(0);
}

}  // namespace Engine
