#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devtools/stats_window.h"
#include "platform/routines/routine.h"

namespace Engine {
class AsyncOperation;
class Texture2D;
}  // namespace Engine

namespace KavoDebug {

/// The overlay's "Memory Stats" window: the platform's memory counters, unloading unused assets, and test
/// memory allocated in 1024 x 1024 textures to provoke memory pressure.
class MemoryStatsWindow final : public StatsWindow {
public:
    static void Describe(Engine::Schema<MemoryStatsWindow>& schema);

    static constexpr const char* CLIENT_NAME = "Memory Stats";
    static constexpr int TEST_TEXTURE_SIDE = 1024;          // pixels
    static constexpr int64_t TEST_TEXTURE_BYTES = 1048576;  // what one test texture counts as
    static constexpr float LABEL_WIDTH = 120;               // GUI units

    /// "0 B", "1023 B", "1.5 KB", "1 MB": the unit chosen from |n| before the value is cut to one decimal.
    static std::string ByteFormat(int64_t numBytes);

    bool IsUnloading() const;
    /// The test memory the window holds, in bytes.
    int64_t TestMemoryBytes() const;
    void Allocate();
    void Release();
    void UnloadUnusedAssets();
    void OnDebugGUI() override;

private:
    void OnStart() override;
    void DrawContents() override;
    /// A caption, then the formatted count at the column's x, in pixels from the row's left.
    void StatRow(const char* caption, int64_t bytes, float column);
    static Engine::Routine UnloadAsync(Engine::Ref<MemoryStatsWindow> self);

    std::shared_ptr<Engine::AsyncOperation> m_UnloadingOp;
    std::unique_ptr<std::vector<std::shared_ptr<Engine::Texture2D>>> m_MemoryTestBuffer;
};

}  // namespace KavoDebug
