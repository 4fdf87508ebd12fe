/*
 * Checks how Input turns pointer and key events into touches, mouse and key states per frame, and
 * how WindowEvents feeds it from SDL. A test queues events, runs one World frame and reads the
 * result, often as a single string from Touches. Events queued together may be spread over several
 * frames, so that a press and its release are both seen. Input keeps its state for the whole
 * process, so each test calls Reset before it feeds anything.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <random>
#include <set>

#include "platform/input/input.h"
#include "platform/input/window_events.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"
#include "support/hidden_window.h"

using namespace Engine;

namespace {

using Kind = PointerEvent::Kind;

// Fed events only show in the touches and keys once a frame has run, so tests call this between
// feeding and checking.
void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

// The id names the pointer at the source. Touches carry ids that Input hands out itself, starting
// at 0, so pointer 7 can appear as finger 0.
void Finger(Kind kind, int id, Vector2 position) {
    Input::Feed({kind, id, position, false, 0});
}

// The fourth value marks the event as the mouse's. Button 0 is the left one, which makes a touch;
// button 1 is the right one.
void Mouse(Kind kind, Vector2 position, int button = 0) {
    Input::Feed({kind, 0, position, true, button});
}

// The frame's touches as "id:phase@x,y" in order, for comparing whole frames at once.
std::string Touches() {
    // Indexed by the number of the TouchPhase, so the words must stay in the order of that enum.
    static const char* PHASES[] = {"began", "moved", "still", "ended", "canceled"};
    std::string text;
    for (const auto& touch : Input::Touches()) {
        text += (text.empty() ? "" : " ") + std::to_string(touch.FingerId) + ":" +
                PHASES[static_cast<int>(touch.Phase)] + "@" + std::to_string(static_cast<int>(touch.Position.x)) + "," +
                std::to_string(static_cast<int>(touch.Position.y));
    }
    return text;
}

}  // namespace

TEST(Input, APressAndReleaseInOneFrameAreSpreadOverTwo) {
    Input::Reset();
    Finger(Kind::Down, 7, {10, 20});
    Finger(Kind::Move, 7, {12, 22});
    Finger(Kind::Up, 7, {14, 24});
    Frame();
    // The move is merged into the press, so the touch begins at the moved position. The release
    // can't share that frame and waits for the next.
    EXPECT_EQ(Touches(), "0:began@12,22");
    Frame();
    EXPECT_EQ(Touches(), "0:ended@14,24");
    // Counted from the position shown in the frame before: 14 - 12 and 24 - 22.
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(2, 2));
    Frame();
    EXPECT_EQ(Touches(), "");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, AHeldFingerIsStationaryEveryFrameAndMovedWhenItMoves) {
    Input::Reset();
    Finger(Kind::Down, 1, {100, 100});
    std::vector<std::string> frames;
    Frame();
    frames.push_back(Touches());
    Frame();
    frames.push_back(Touches());
    Frame();
    frames.push_back(Touches());
    Finger(Kind::Move, 1, {130, 90});
    Frame();
    frames.push_back(Touches());
    Finger(Kind::Move, 1, {130, 90});  // a move to where it already is
    Frame();
    frames.push_back(Touches());
    // A cancelled touch is still listed for one frame, with its final phase, and is gone in the
    // one after.
    Finger(Kind::Cancel, 1, {130, 90});
    Frame();
    frames.push_back(Touches());
    Frame();
    frames.push_back(Touches());
    EXPECT_EQ(frames, (std::vector<std::string>{"0:began@100,100", "0:still@100,100", "0:still@100,100",
                                                "0:moved@130,90", "0:still@130,90", "0:canceled@130,90", ""}));
}

TEST(Input, AFingerIdIsNotReusedInTheFrameAfterItEnded) {
    Input::Reset();
    Finger(Kind::Down, 1, {0, 0});
    Frame();
    Finger(Kind::Up, 1, {0, 0});
    Frame();  // 0 ends
    Finger(Kind::Down, 2, {5, 5});
    Frame();  // 0 is still cooling
    // Id 0 ended in the frame before, so the new finger gets 1.
    EXPECT_EQ(Touches(), "1:began@5,5");
    Finger(Kind::Down, 3, {9, 9});
    Frame();
    // Id 0 is free again and is taken first. The list stays in the order of pressing, not of ids.
    EXPECT_EQ(Touches(), "1:still@5,5 0:began@9,9");
}

TEST(Input, ATapStraightAfterAReleaseOfTheSamePointerWaitsItsTurn) {
    Input::Reset();
    // Two quick taps inside one frame: each press and each release gets a frame of its own.
    for (Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up})
        Finger(kind, 4, {50, 50});
    std::vector<std::string> frames;
    std::vector<int> tapCounts;
    // Two taps take four frames; the fifth shows that nothing is left waiting.
    for (int i = 0; i < 5; ++i) {
        Frame();
        frames.push_back(Touches());
        // GetTouch takes a place in the list, not a finger id: the second tap has id 1 but stands
        // at place 0. It throws when there are no touches, hence the check of the count.
        tapCounts.push_back(Input::TouchCount() ? Input::GetTouch(0).TapCount : 0);
    }
    EXPECT_EQ(frames,
              (std::vector<std::string>{"0:began@50,50", "0:ended@50,50", "1:began@50,50", "1:ended@50,50", ""}));
    EXPECT_EQ(tapCounts, (std::vector<int>{1, 1, 2, 2, 0}));  // the second tap on the spot counts as a double
}

TEST(Input, TheMouseIsOnePointerAndFingersAreOthers) {
    Input::Reset();
    Mouse(Kind::Move, {30, 40});
    Frame();
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
    EXPECT_EQ(Input::TouchCount(), 0);  // hovering touches nothing

    Mouse(Kind::Down, {30, 40});
    Finger(Kind::Down, 9, {200, 200});
    Mouse(Kind::Down, {60, 70}, 1);  // the right button touches nothing, but the mouse moved
    Frame();
    // The right button's press carried the mouse to 60,70 before the frame ran, so the left
    // button's touch begins there and not at 30,40.
    EXPECT_EQ(Touches(), "0:began@60,70 1:began@200,200");
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MousePosition(), Vector2(60, 70));

    Mouse(Kind::Move, {35, 45});
    Mouse(Kind::Up, {35, 45});
    Frame();
    // A move and a release in one frame give a single ended touch at the last position, while the
    // finger that sent nothing is reported as still.
    EXPECT_EQ(Touches(), "0:ended@35,45 1:still@200,200");
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, KeysShowOneChangeAFrameAndEscapeIsTheBackKey) {
    Input::Reset();
    Input::FeedKey(Input::KEY_ESCAPE, true);
    Input::FeedKey(Input::KEY_ESCAPE, true);  // a repeat
    // All three events arrive before the first frame. That frame shows the key going down, and the
    // release is held back for the second, so a quick press isn't missed.
    Input::FeedKey(Input::KEY_ESCAPE, false);
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKey(Input::KEY_ESCAPE));
    EXPECT_FALSE(Input::GetKeyUp(Input::KEY_ESCAPE));
    Frame();
    // BackPressed holds only for the frame in which the key goes down.
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyUp(Input::KEY_ESCAPE));
    EXPECT_FALSE(Input::GetKey(Input::KEY_ESCAPE));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(Input::KEY_ESCAPE));
}

TEST(Input, TheRawCountIncludesFakeFingers) {
    Input::Reset();
    Finger(Kind::Down, 1, {0, 0});
    Frame();
    EXPECT_EQ(Input::RawTouchCount(), 1);
    Input::FeedKey(Input::KEY_F3, true);
    Frame();
    EXPECT_EQ(Input::RawTouchCount(), 1 + Input::FAKE_FINGERS);
    EXPECT_EQ(Input::TouchCount(), 1);  // the fakes touch nothing
    Input::FeedKey(Input::KEY_F3, false);
    Input::SetFakeFingerCount(2);
    Frame();
    // One real finger and the two fakes just set; the FAKE_FINGERS from before are not added on
    // top.
    EXPECT_EQ(Input::RawTouchCount(), 3);
}

TEST(Input, LosingTheWindowCancelsWhatWasHeld) {
    Input::Reset();
    Finger(Kind::Down, 3, {10, 10});
    Mouse(Kind::Down, {20, 20});
    Input::FeedKey('a', true);
    Frame();
    // Still waiting when the cancel comes, yet not lost: the touch is cancelled at 15,15, not at
    // 10,10 where the last frame showed it.
    Finger(Kind::Move, 3, {15, 15});
    Input::CancelAll();
    Finger(Kind::Up, 3, {15, 15});  // a release after the cancel belongs to nothing
    Frame();
    EXPECT_EQ(Touches(), "0:canceled@15,15 1:canceled@20,20");
    // Held keys are let go as well, and code waiting for a release sees one.
    EXPECT_TRUE(Input::GetKeyUp('a'));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_EQ(Touches(), "");
}

TEST(Input, GetTouchOutOfRangeThrows) {
    Input::Reset();
    Frame();
    // Nothing was fed, so the list is empty and even place 0 is out of range.
    EXPECT_THROW(Input::GetTouch(0), InvalidOperation);
}

// Window events: SDL's copies of pointers are dropped, and positions count from the bottom left.
TEST(WindowEvents, FingersAndTheMouseArriveOnceInPixelsFromTheBottomLeft) {
    // The window must exist first, because SDL gives finger positions as fractions of its size.
    // Its size of 200 by 100 is what the expected pixels are worked out from.
    ASSERT_NO_FATAL_FAILURE(Testing::OpenHiddenWindow(200, 100));
    Input::Reset();
    // Takes out events queued by opening the window, so the next Poll reads those pushed below.
    WindowEvents::Poll();

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 5;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    SDL_Event copy{};  // what SDL makes of a finger for programs that only read the mouse
    copy.type = SDL_MOUSEBUTTONDOWN;
    // This id is how SDL marks a mouse event made from a finger. Without it the copy would count
    // as a real click.
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    copy.button.state = SDL_PRESSED;
    SDL_PushEvent(&copy);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.state = SDL_PRESSED;
    mouse.button.x = 10;
    mouse.button.y = 0;
    SDL_PushEvent(&mouse);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);

    WindowEvents::Poll();
    Frame();
    // The finger is at 0.25 * 200 = 50 and 25 pixels from the top, so 100 - 25 = 75 from the
    // bottom. The mouse is on pixel row 0 of rows 0 to 99, which is row 99 counted from the
    // bottom.
    EXPECT_EQ(Touches(), "0:began@50,75 1:began@10,99");
    EXPECT_TRUE(Input::BackPressed());
    Display::Close();
}

// Many fingers pressing, moving, lifting and being cancelled at random: every frame must still make sense.
TEST(Input, AStormOfFingersKeepsEveryRule) {
    Input::Reset();
    // A fixed seed, so a broken rule shows up in the same frame on every run.
    std::mt19937 random(99);
    constexpr int FINGERS = 12;
    constexpr int FRAMES = 600;
    std::vector<int> endedLastFrame;
    std::map<int, TouchPhase> lastPhase;  // by finger id, for touches alive last frame
    for (int frame = 0; frame < FRAMES; ++frame) {
        int events = static_cast<int>(random() % 20);
        for (int i = 0; i < events; ++i) {
            int finger = static_cast<int>(random() % FINGERS);
            // Relies on the four kinds being numbered 0 to 3. Events needn't make sense: a finger
            // may lift without having pressed, or press twice.
            Kind kind = static_cast<Kind>(random() % 4);
            Vector2 where(static_cast<float>(random() % 1136), static_cast<float>(random() % 640));
            // Number 0 plays the mouse and the other eleven are fingers, so both kinds of pointer
            // mix in one run.
            if (finger == 0)
                Mouse(kind, where);
            else
                Finger(kind, finger, where);
        }
        Frame();
        std::set<int> ids;
        std::vector<int> ended;
        std::map<int, TouchPhase> phases;
        for (const auto& touch : Input::Touches()) {
            ASSERT_TRUE(ids.insert(touch.FingerId).second) << "an id twice in frame " << frame;
            bool fresh = !lastPhase.contains(touch.FingerId);
            // Checks both ways: an id that wasn't there last frame must begin, and one that was
            // must not begin again.
            ASSERT_EQ(fresh, touch.Phase == TouchPhase::Began) << "frame " << frame;
            if (fresh) {
                ASSERT_EQ(std::count(endedLastFrame.begin(), endedLastFrame.end(), touch.FingerId), 0)
                    << "an id re-used in the frame after its end, frame " << frame;
            }
            if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled)
                ended.push_back(touch.FingerId);
            phases[touch.FingerId] = touch.Phase;
        }
        // A touch that finished last frame must be gone now, and one that didn't must still be
        // listed, so no touch vanishes without an end.
        for (const auto& [id, phase] : lastPhase) {
            bool gone = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
            ASSERT_EQ(gone, !phases.contains(id)) << "finger " << id << " in frame " << frame;
        }
        // A pointer has at most one touch at a time, so there can't be more touches than pointers.
        ASSERT_LE(Input::TouchCount(), FINGERS);
        // Finished touches are taken out here and put back below as Ended, so a cancelled one is
        // remembered as Ended too. The check above treats both alike.
        std::erase_if(phases, [](const auto& entry) {
            return entry.second == TouchPhase::Ended || entry.second == TouchPhase::Canceled;
        });
        // Touches that ended this frame are gone next frame; keep them in the map to check that.
        for (int id : ended)
            phases[id] = TouchPhase::Ended;
        lastPhase = phases;
        endedLastFrame = ended;
    }
}
