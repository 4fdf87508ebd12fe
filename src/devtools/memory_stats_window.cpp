/*
 * Shows memory figures in an overlay window, with buttons to unload unused assets and to hold test
 * textures. DrawContents reads the figures afresh at each draw and prints them through StatRow and
 * ByteFormat. Unloading runs as a routine across frames, and m_UnloadingOp tells the drawing code
 * that it is under way.
 */
#include "devtools/memory_stats_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/localization/composite_format.h"
#include "devtools/dev_ui.h"
#include "platform/assets/async_operation.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/device/system_info.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"
#include "platform/scene/schema.h"

namespace KavoDebug {

namespace {

constexpr const char* UNITS[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
// DrawContents picks captions by index, so the order here must match the rows there.
constexpr const char* CAPTIONS[] = {"Total Allocated", "Total Reserved",   "Total Unreserved",    "Used Heap Size",
                                    "Object Heap",     "Object Heap Used", "Test Memory (approx)"};
constexpr Engine::Rect START_RECT{0, 0, 300, 200};  // screen pixels, at the top left

}  // namespace

ENGINE_REGISTER(MemoryStatsWindow, "KavoDebug.MemoryStatsWindow");

void MemoryStatsWindow::Describe(Engine::Schema<MemoryStatsWindow>&) {}

// Gives 1536 as 1.5 KB and -1536 as -1.5 KB. The negation adds one first, because the smallest
// 64-bit value has no positive counterpart.
std::string MemoryStatsWindow::ByteFormat(int64_t numBytes) {
    if (numBytes == 0)
        return std::string("0 ") + UNITS[0];
    // The unit comes from the magnitude, in whole numbers, so that a negative count has one too.
    const uint64_t magnitude =
        numBytes < 0 ? static_cast<uint64_t>(-(numBytes + 1)) + 1 : static_cast<uint64_t>(numBytes);
    size_t unit = 0;
    uint64_t scale = 1;
    // Whole division decides the unit before any rounding, so 1048575 bytes stay in KB and read
    // 1024 KB. The bound on the unit stops at the last name.
    while (unit + 1 < std::size(UNITS) && magnitude / scale >= 1024) {
        scale *= 1024;
        ++unit;
    }
    // Rounds to one decimal; under the default rounding mode a tie goes to the even digit, so 1280
    // bytes read 1.2 KB.
    const double value = std::nearbyint(static_cast<double>(magnitude) / static_cast<double>(scale) * 10) / 10;
    const double signedValue = numBytes < 0 ? -value : value;
    return KavoLocalization::CompositeFormat("{0:0.##} {1}", {signedValue, std::string(UNITS[unit])});
}

void MemoryStatsWindow::OnStart() {
    Register(CLIENT_NAME, START_RECT);
}

// Testing IsDone as well lets the button come back as soon as the operation ends, even before the
// routine clears it.
bool MemoryStatsWindow::IsUnloading() const {
    return m_UnloadingOp && !m_UnloadingOp->IsDone();
}

// An estimate from the number of textures held, not a measurement.
int64_t MemoryStatsWindow::TestMemoryBytes() const {
    return m_MemoryTestBuffer ? static_cast<int64_t>(m_MemoryTestBuffer->size()) * TEST_TEXTURE_BYTES : 0;
}

void MemoryStatsWindow::Allocate() {
    if (!m_MemoryTestBuffer)
        m_MemoryTestBuffer = std::make_unique<std::vector<std::shared_ptr<Engine::Texture2D>>>();
    m_MemoryTestBuffer->push_back(std::make_shared<Engine::Texture2D>(TEST_TEXTURE_SIDE, TEST_TEXTURE_SIDE));
}

void MemoryStatsWindow::Release() {
    // Drops the list with its references, so the test row reads 0 until the next Allocate.
    m_MemoryTestBuffer.reset();
}

void MemoryStatsWindow::UnloadUnusedAssets() {
    StartRoutine(UnloadAsync(Engine::Ref<MemoryStatsWindow>(this)));
}

Engine::Routine MemoryStatsWindow::UnloadAsync(Engine::Ref<MemoryStatsWindow> self) {
    Engine::Log::Info("UnloadUnusedAssets: start: {}", ByteFormat(Engine::MemoryStats::Read().TotalAllocated));
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::Resources::UnloadUnusedAssets();
    // Stored before the wait, so that the button is disabled while the operation runs.
    self->m_UnloadingOp = operation;
    co_await operation;
    self->m_UnloadingOp.reset();
    Engine::Log::Info("UnloadUnusedAssets: complete: {}", ByteFormat(Engine::MemoryStats::Read().TotalAllocated));
}

void MemoryStatsWindow::OnDebugGUI() {
    DrawWindow("Memory");
}

void MemoryStatsWindow::StatRow(const char* caption, int64_t bytes, float column) {
    using Engine::Gui;
    // The column is measured from the row's own start, which lines the values up wherever the
    // contents begin.
    const float left = Gui::CursorPos().x;
    Gui::Text(caption);
    Gui::SameLine(left + column);
    Gui::Text(ByteFormat(bytes));
}

void MemoryStatsWindow::DrawContents() {
    using Engine::Gui;
    const Engine::MemoryStats stats = Engine::MemoryStats::Read();
    // The caption column is as wide as its widest caption, and never narrower than its width.
    float column = LABEL_WIDTH * DevUI::Instance().Scale();
    for (const char* caption : CAPTIONS)
        column = std::max(column, Gui::TextWidth(caption) + Gui::FrameHeight() / 2);
    StatRow(CAPTIONS[0], stats.TotalAllocated, column);
    StatRow(CAPTIONS[1], stats.TotalReserved, column);
    StatRow(CAPTIONS[2], stats.TotalUnreserved, column);
    StatRow(CAPTIONS[3], stats.UsedHeapSize, column);
    StatRow(CAPTIONS[4], stats.ObjectHeapSize, column);
    StatRow(CAPTIONS[5], stats.ObjectHeapUsed, column);
    Gui::BeginDisabled(IsUnloading());
    if (Gui::Button("UnloadUnusedAssets"))
        UnloadUnusedAssets();
    Gui::EndDisabled();
    Gui::Separator();
    // Read before the buttons below act, so a click shows in this row at the next draw.
    StatRow(CAPTIONS[6], TestMemoryBytes(), column);
    if (Gui::Button("Allocate"))
        Allocate();
    Gui::SameLine();
    if (Gui::Button("Release"))
        Release();
}

}  // namespace KavoDebug
