#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp {

/// Drops the frame-rate target to 30 while the app is in the background and puts it back on return.
class FrameRateCrashFix final : public Engine::Component {
public:
    static constexpr int BACKGROUND_FRAME_RATE = 30;
    static void Describe(Engine::Schema<FrameRateCrashFix>& schema);
    static FrameRateCrashFix* Instance();
    /// Start-up: makes the guard.
    static void TryGettingInstance();

    void OnPause(bool paused) override;

private:
    int32_t m_TargetFrameRate = 0;
};

}  // namespace KavoApp
