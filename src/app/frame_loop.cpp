/*
 * Runs one pass per frame: polls window events, leaves on a close or quit, matches the world's
 * pause to the window's minimised state, then draws, presents and sleeps until the next frame is
 * due. Leaving only returns; closing the app is the caller's job.
 */
#include "app/frame_loop.h"

#include "app/app.h"
#include "app/frame_pacer.h"
#include "platform/core/time.h"
#include "platform/input/window_events.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"

namespace Pudlet {

constexpr int MINIMIZED_WAIT_MS = 100;  // how long a minimised app sleeps between looks at its window

void RunFrameLoop(Engine::World& world) {
    FramePacer pacer(FRAME_RATE);
    while (true) {
        Engine::WindowEvents::Poll();
        if (Engine::WindowEvents::CloseRequested() || world.IsQuitting())
            return;
        // Minimising pauses and restoring resumes.
        App::SetPaused(world, Engine::WindowEvents::Minimized());
        if (world.IsPaused()) {
            Engine::WindowEvents::Wait(MINIMIZED_WAIT_MS);
            // Without this the first frame after a pause would count the time away as its length,
            // up to the pacer's cap.
            pacer.Restart();
            continue;
        }
        // A target of zero or less falls back to FRAME_RATE, which also keeps the pacer from
        // dividing by zero.
        int target = Engine::Time::TargetFrameRate();
        pacer.SetFrameRate(target > 0 ? target : FRAME_RATE);
        App::Frame(world, pacer.TakeDelta());
        Engine::Display::Present();
        pacer.WaitForNextFrame();
    }
}

}  // namespace Pudlet
