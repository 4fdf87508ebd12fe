#include "platform/gui/gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/gui_renderer.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

constexpr float FONT_SIZE = 15.0f;  // pixels at scale 1
// Latin-1 and the caron, which the console's follow toggle shows.
constexpr ImWchar GLYPH_RANGES[] = {0x0020, 0x00FF, 0x02C7, 0x02C7, 0};
constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

bool s_Installed = false;
bool s_InFrame = false;
int s_LastVertices = 0;

ImVec2 ToIm(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromIm(ImVec2 v) {
    return {v.x, v.y};
}

void CreateContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window layouts are not kept between runs
    io.ConfigFlags |= ImGuiConfigFlags_IsTouchScreen;
    if (!io.Fonts->AddFontFromFileTTF(FONT_PATH, FONT_SIZE, nullptr, GLYPH_RANGES))
        io.Fonts->AddFontDefault();
    io.Fonts->Build();  // the renderer uploads it with its first draw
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
    FeedInput();
    ImGui::NewFrame();
    s_InFrame = true;
}

void EndFrame() {
    if (!s_InFrame)
        return;
    Gui::Recover();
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
}

void Gui::PopId() {
    ImGui::PopID();
}

void Gui::Text(std::string_view text) {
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
    return ImGui::Button(label.c_str(), ToIm(size));
}

bool Gui::SmallButton(const std::string& label) {
    return ImGui::SmallButton(label.c_str());
}

bool Gui::Checkbox(const std::string& label, bool* value) {
    return ImGui::Checkbox(label.c_str(), value);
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
    if (ImGui::BeginCombo(label.c_str(), preview)) {
        for (size_t i = 0; i < items.size(); ++i) {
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
    return ImGui::Selectable(label.c_str(), selected);
}

bool Gui::InputText(const std::string& label, std::string& text) {
    return ImGui::InputText(label.c_str(), &text);
}

void Gui::PlotLines(const std::string& label, std::span<const float> values, float min, float max, Vector2 size) {
    ImGui::PlotLines(label.c_str(), values.data(), static_cast<int>(values.size()), 0, nullptr, min, max, ToIm(size));
}

bool Gui::CollapsingHeader(const std::string& label, bool openByDefault) {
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
    ImGui::PushTextWrapPos(width <= 0 ? 0.0f : ImGui::GetCursorPosX() + width);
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
