/*
 * Plays scripted device frames into the touch dispatcher and collects what its observers hear, for
 * tests to compare as one string. Frame advances the clock, packs fingers and mouse into a
 * DeviceTouches and steps the dispatcher; a Recorder told of a touch then appends to the journal
 * it was given, and Joined reads that journal and empties it. SetUp fetches the dispatcher, so
 * Frame and Dispatcher work only after it has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace TouchTesting {

using namespace KavoTouch;

/// Writes every call it gets into a shared journal as "name:call:finger".
class Recorder : public IUnboundSingleTouchObserver {
public:
    explicit Recorder(std::string name, std::vector<std::string>* journal) : Name(std::move(name)), Journal(journal) {}

    std::string Name;
    // Not owned: the vector must outlive the recorder. Recorders that share one journal show the
    // order of calls between them.
    std::vector<std::string>* Journal;
    bool Takes = true;
    bool ClaimsUnbound = false;
    // Optional. Runs after the entry is written and gets the bare call, such as "began", so a test
    // can act in the middle of a callback.
    std::function<void(const std::string& call)> OnCall;

    // Note runs before Takes is looked at, so a refused touch is journaled too.
    bool OnTouchBegan(const std::shared_ptr<Touch>& touch) override { return Note("began", touch) && Takes; }
    void OnTouchMoved(const std::shared_ptr<Touch>& touch) override { Note("moved", touch); }
    void OnTouchEnded(const std::shared_ptr<Touch>& touch) override { Note("ended", touch); }
    void OnTouchCancelled(const std::shared_ptr<Touch>& touch) override { Note("cancelled", touch); }
    bool OnUnboundTouchBegan(const std::shared_ptr<Touch>&) override { return false; }
    // Here the flag comes first: a recorder that does not claim leaves no entry.
    bool OnUnboundTouchMoved(const std::shared_ptr<Touch>& touch) override {
        return ClaimsUnbound && Note("claimed", touch);
    }
    bool OnUnboundTouchEnded(const std::shared_ptr<Touch>&) override { return false; }
    bool OnUnboundTouchCancelled(const std::shared_ptr<Touch>&) override { return false; }

private:
    bool Note(const char* call, const std::shared_ptr<Touch>& touch) {
        Journal->push_back(Name + ":" + call + ":" + std::to_string(touch->Identifier()));
        if (OnCall)
            OnCall(call);
        return true;
    }
};

/// A dispatcher driven frame by frame with a scripted device.
class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Device::SetScreenSize(Engine::Vector2Int(1000, 800));
        Engine::Device::SetDpi(160.0f);
        m_Dispatcher = TouchDispatcher::Instance();
    }

    TouchDispatcher& Dispatcher() { return *m_Dispatcher; }

    /// Runs a frame in which the device reports these fingers.
    void Frame(std::vector<Engine::TouchState> fingers, bool mouseHeld = false, Engine::Vector2 mouse = {0, 0}) {
        AdvanceTime(FRAME_SECONDS);
        DeviceTouches device;
        device.Fingers = fingers;
        device.MouseHeld = mouseHeld;
        // True only on the first frame of a hold: two held frames in a row give true, then false.
        device.MouseWentDown = mouseHeld && !m_MouseWasHeld;
        device.MousePosition = mouse;
        m_MouseWasHeld = mouseHeld;
        Dispatcher().Step(device);
    }

    /// Moves the clock on by one frame without running the world, so that only the scripted device speaks.
    static void AdvanceTime(float seconds) { Engine::Time::BeginFrame(seconds); }

    static Engine::TouchState Finger(int id, Engine::TouchPhase phase, Engine::Vector2 position = {10, 10}) {
        Engine::TouchState state;
        state.FingerId = id;
        state.Phase = phase;
        state.Position = position;
        return state;
    }

    // Entries are joined by single spaces, as in "a:began:1 a:ended:1". Clearing the journal makes
    // the next call return just what came after this one.
    std::string Joined() {
        std::string text;
        for (const auto& entry : m_Journal)
            text += (text.empty() ? "" : " ") + entry;
        m_Journal.clear();
        return text;
    }

    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    std::vector<std::string> m_Journal;

private:
    TouchDispatcher* m_Dispatcher = nullptr;
    bool m_MouseWasHeld = false;
};

}  // namespace TouchTesting
