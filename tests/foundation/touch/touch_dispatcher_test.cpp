/*
 * Steps the dispatcher with hand-made finger and mouse states and compares the calls its observers
 * record, in order, with an expected line of text. An observer is offered a new touch by priority,
 * and its answer decides whether it hears the rest of that touch. Observers also act from inside
 * their callbacks, adding, removing, switching touch off or throwing, to pin down what the
 * dispatcher allows during a dispatch. The last two tests use the world's own dispatcher, one for
 * its lifetime and one for input arriving through whole frames.
 */
#include "touch_fixture.h"

#include "platform/core/log.h"

using namespace TouchTesting;
using Device = Engine::TouchPhase;

TEST_F(TouchTest, MouseStandsInForAFingerOnlyWhenNoFingerIsDown) {
    Recorder recorder("r", &m_Journal);
    Dispatcher().Add(&recorder, 0, true);
    Frame({}, true, {5, 5});
    Frame({}, true, {5, 5});
    Frame({}, false, {7, 5});
    // The mouse's touch carries the identifier -1. The second frame is reported as a move although
    // the position is the same.
    EXPECT_EQ(Joined(), "r:began:-1 r:moved:-1 r:ended:-1");
    // An ended touch stays in the list for the frame that ended it and is dropped by the next one.
    EXPECT_EQ(Dispatcher().TouchCount(), 1);
    Frame({});
    EXPECT_EQ(Dispatcher().TouchCount(), 0);

    // The mouse is pressed too, but the finger wins and no second touch appears.
    Frame({Finger(3, Device::Began)}, true);
    EXPECT_EQ(Joined(), "r:began:3");
    EXPECT_EQ(Dispatcher().TouchCount(), 1);
}

TEST_F(TouchTest, FingersAreBornBeganAndCancelledWhenTheyVanish) {
    Recorder recorder("r", &m_Journal);
    Dispatcher().Add(&recorder, 0, true);
    // The device's first word about this finger is a move. A touch must start with began, whatever
    // phase it is first seen in.
    Frame({Finger(1, Device::Moved, {100, 100})});
    Frame({Finger(1, Device::Moved, {110, 100})});
    Engine::Vector2 velocity = Dispatcher().Touches()[0]->Velocity();
    EXPECT_NEAR(velocity.x, 10.0f / FRAME_SECONDS, 1.0f);
    Frame({});
    EXPECT_EQ(Joined(), "r:began:1 r:moved:1 r:cancelled:1");
    // A finger that vanished has no new position, so the cancelled touch keeps its last position
    // and velocity for this frame.
    EXPECT_EQ(Dispatcher().Touches()[0]->Position(), Engine::Vector2(110, 100));
    EXPECT_EQ(Dispatcher().Touches()[0]->Velocity(), velocity);
    Frame({});
    EXPECT_EQ(Dispatcher().TouchCount(), 0);
}

TEST_F(TouchTest, PrioritySwallowingAndTheMultiTouchRemainder) {
    struct Multi : IMultiTouchObserver {
        std::vector<std::string>* journal;
        void Note(const char* what, const TouchList& touches) {
            for (const auto& touch : touches)
                journal->push_back(std::string("multi:") + what + ":" + std::to_string(touch->Identifier()));
        }
        void OnTouchesBegan(TouchList touches) override { Note("began", touches); }
        void OnTouchesMoved(TouchList touches) override { Note("moved", touches); }
        void OnTouchesEnded(TouchList touches) override { Note("ended", touches); }
        void OnTouchesCancelled(TouchList touches) override { Note("cancelled", touches); }
    } multi;
    // Note() writes through this pointer, so it must be set before the first touch is delivered.
    multi.journal = &m_Journal;
    Recorder high("high", &m_Journal), sameFirst("a", &m_Journal), sameSecond("b", &m_Journal), low("low", &m_Journal);
    sameFirst.Takes = false;  // declines: never hears of this touch again
    Dispatcher().Add(&low, 1, true);
    Dispatcher().Add(&sameFirst, 3, true);
    Dispatcher().Add(&high, 5, false);
    Dispatcher().Add(&sameSecond, 3, true);
    Dispatcher().Add(&sameFirst, 3, true);  // the same again: keeps its place
    Dispatcher().Add(&multi, 0);
    Frame({Finger(1, Device::Began)});
    // The order is by priority, and by registration among equals. The high one passes the touch
    // on, a declines it, and b takes and swallows it, so neither low nor multi hears of it.
    EXPECT_EQ(Joined(), "high:began:1 a:began:1 b:began:1");
    Frame({Finger(1, Device::Moved)});
    EXPECT_EQ(Joined(), "high:moved:1 b:moved:1");
    Frame({Finger(1, Device::Ended)});
    EXPECT_EQ(Joined(), "high:ended:1 b:ended:1");

    Dispatcher().Remove(&sameSecond);
    Dispatcher().Remove(&sameFirst);
    // With low declining as well, nobody swallows the second finger and the multi-touch observer
    // gets it. The stationary frame still reaches the holders as a move.
    low.Takes = false;
    Frame({Finger(2, Device::Began)});
    Frame({Finger(2, Device::Stationary)});
    EXPECT_EQ(Joined(), "high:began:2 low:began:2 multi:began:2 high:moved:2 multi:moved:2");
}

TEST_F(TouchTest, HoldersOnInactiveNodesStillHearTheirTouchesEnd) {
    struct Area : Engine::Component, Recorder {
        Area() : Recorder("area", nullptr) {}
    };
    Engine::Node& node = Engine::Node::Create("Area");
    Area& area = node.AddComponent<Area>();
    // The component is made without arguments, so its journal can only be set afterwards, before
    // the first touch.
    area.Journal = &m_Journal;
    Dispatcher().Add(&area, 0, true);
    Frame({Finger(1, Device::Began)});
    // The touch already held must run to its end, or the holder would be left waiting for it.
    // Finger 2 is new and is not offered to an inactive node.
    node.SetActive(false);
    Frame({Finger(1, Device::Moved), Finger(2, Device::Began)});
    Frame({Finger(1, Device::Ended), Finger(2, Device::Moved)});
    EXPECT_EQ(Joined(), "area:began:1 area:moved:1 area:ended:1");
}

TEST_F(TouchTest, AnUnboundObserverClaimsATouchNobodyTook) {
    Recorder taker("taker", &m_Journal), sensor("sensor", &m_Journal), other("other", &m_Journal);
    // Every observer declines, so each one is offered the touch and nobody holds it after the
    // first frame.
    taker.Takes = sensor.Takes = other.Takes = false;
    sensor.ClaimsUnbound = other.ClaimsUnbound = true;
    Dispatcher().Add(&taker, 9, true);
    Dispatcher().Add(&sensor, 5, true);
    Dispatcher().Add(&other, 1, true);
    Frame({Finger(1, Device::Began)});
    Frame({Finger(1, Device::Moved)});
    Frame({Finger(1, Device::Moved)});
    Frame({Finger(1, Device::Ended)});
    // On the second frame sensor claims the touch, as the higher of the two that may. That frame
    // brings the claim alone; moves follow from the next one. Neither taker nor other hears more.
    EXPECT_EQ(Joined(), "taker:began:1 sensor:began:1 other:began:1 sensor:claimed:1 sensor:moved:1 sensor:ended:1");
}

TEST_F(TouchTest, RegistrationsMadeDuringADispatchApplyFromTheNextOne) {
    Recorder holder("holder", &m_Journal), late("late", &m_Journal), gone("gone", &m_Journal);
    Dispatcher().Add(&holder, 5, false);
    Dispatcher().Add(&gone, 1, false);
    Frame({Finger(1, Device::Began), Finger(2, Device::Began)});
    Joined();
    // Both observers hold both fingers, and the holder is called first. Once removed, gone hears
    // nothing more, not even the end of touches it held.
    holder.OnCall = [&](const std::string& call) {
        if (call == "cancelled") {
            Dispatcher().Add(&late, 9, false);
            Dispatcher().Remove(&gone);
        }
    };
    // Finger 1 is cancelled (vanished) and finger 2 ends in the same frame.
    Frame({Finger(2, Device::Ended)});
    EXPECT_EQ(Joined(), "holder:cancelled:1 holder:ended:2");

    // Removing and adding again within one dispatch moves late from 9 to 0 without losing finger
    // 3: it hears that touch begin before the holder and end after it.
    holder.OnCall = [&](const std::string&) {
        Dispatcher().Remove(&late);
        Dispatcher().Add(&late, 0, true);
    };
    Frame({Finger(3, Device::Began)});
    holder.OnCall = nullptr;
    Frame({Finger(3, Device::Ended), Finger(4, Device::Began)});
    EXPECT_EQ(Joined(), "late:began:3 holder:began:3 holder:ended:3 late:ended:3 holder:began:4 late:began:4");
}

TEST_F(TouchTest, SwitchingOffCancelsEveryTouchAndFingersReturnAsNew) {
    Recorder a("a", &m_Journal), b("b", &m_Journal);
    a.OnCall = [&](const std::string&) {};
    Dispatcher().Add(&a, 2, true);
    Dispatcher().Add(&b, 1, true);
    b.Takes = true;
    Frame({Finger(1, Device::Began)});
    Frame({Finger(1, Device::Moved), Finger(2, Device::Began)});
    Joined();
    // From here on a declines, so b gets a turn when the finger comes back.
    a.Takes = false;
    // The cancels are delivered inside this call, without waiting for a frame, and the list is
    // empty when it returns.
    Dispatcher().SetEnabled(false);
    EXPECT_EQ(Joined(), "a:cancelled:1 a:cancelled:2");
    EXPECT_EQ(Dispatcher().TouchCount(), 0);
    Frame({Finger(1, Device::Moved)});
    EXPECT_EQ(Joined(), "");
    Dispatcher().SetEnabled(true);
    // The finger was down the whole time, yet its old touch is gone. A move therefore starts a new
    // touch with began.
    Frame({Finger(1, Device::Moved)});
    EXPECT_EQ(Joined(), "a:began:1 b:began:1");
    EXPECT_TRUE(Dispatcher().Touches()[0]->IsBegan());
}

TEST_F(TouchTest, ATapThatTurnsTouchOffDeliversNothingMoreThatFrame) {
    Recorder button("button", &m_Journal), piece("piece", &m_Journal);
    Dispatcher().Add(&button, 5, true);
    Dispatcher().Add(&piece, 1, true);
    Frame({Finger(1, Device::Began)});
    // Finger 1 is already held, so this changes only the answer to later touches.
    button.Takes = false;
    button.OnCall = [&](const std::string& call) {
        if (call == "ended")
            Dispatcher().SetEnabled(false);  // a navigation begins
    };
    Frame({Finger(1, Device::Ended), Finger(2, Device::Began)});
    // The same touch is both ended and cancelled, because the button still holds it while turning
    // touch off. An observer must cope with a cancel straight after an end. Finger 2's start in
    // that frame is dropped.
    EXPECT_EQ(Joined(), "button:began:1 button:ended:1 button:cancelled:1");
    Dispatcher().SetEnabled(true);
    button.OnCall = nullptr;
    Frame({Finger(2, Device::Moved)});
    Frame({Finger(2, Device::Ended)});
    EXPECT_EQ(Joined(), "button:began:2 piece:began:2 piece:ended:2");
}

TEST_F(TouchTest, AFailingObserverLeavesTheHandlerUnlocked) {
    Recorder thrower("thrower", &m_Journal), later("later", &m_Journal);
    thrower.OnCall = [&](const std::string&) {
        // The registration is made before the throw and must survive it.
        Dispatcher().Add(&later, 9, true);
        throw std::runtime_error("observer failed");
    };
    Dispatcher().Add(&thrower, 0, true);
    EXPECT_THROW(Frame({Finger(1, Device::Began)}), std::runtime_error);
    thrower.OnCall = nullptr;
    Frame({Finger(1, Device::Ended), Finger(2, Device::Began)});
    // The thrower never answered the offer, so it does not hold finger 1 and hears no end. The
    // later observer is in place and swallows finger 2.
    EXPECT_EQ(Joined(), "thrower:began:1 later:began:2");
    Dispatcher().Clear();
    EXPECT_EQ(Dispatcher().TouchCount(), 0);
}

TEST_F(TouchTest, ClearingDuringADispatchIsRefused) {
    Recorder clearer("clearer", &m_Journal);
    // The exception is caught inside the callback, so the result is carried out in a flag. A
    // different message would leave it false.
    bool refused = false;
    clearer.OnCall = [&](const std::string&) {
        try {
            Dispatcher().Clear();
        } catch (const Engine::InvalidOperation& error) {
            refused = std::string(error.what()) == "Dispatcher is locked.";
        }
    };
    Dispatcher().Add(&clearer, 0, true);
    Frame({Finger(1, Device::Began)});
    EXPECT_TRUE(refused);
}

TEST_F(TouchTest, TapsAreShortAndSmallAtTheScreensDensity) {
    Recorder recorder("r", &m_Journal);
    Dispatcher().Add(&recorder, 0, true);
    // At 160 dpi a quarter inch is 40 px: 39 px is a tap, 40 px is not.
    Frame({Finger(1, Device::Began, {100, 100})});
    Frame({Finger(1, Device::Moved, {139, 100})});
    // The touch is kept so that the same one can be asked again after further frames and density
    // changes.
    std::shared_ptr<Touch> touch = Dispatcher().Touches()[0];
    EXPECT_TRUE(touch->IsTap());
    Frame({Finger(1, Device::Moved, {140, 100})});
    EXPECT_FALSE(touch->IsTap());
    Frame({Finger(1, Device::Moved, {100, 100})});
    EXPECT_FLOAT_EQ(touch->DistanceMovedInPixels(), 40.0f);  // the largest, not the current

    Engine::Device::SetDpi(50.0f);  // counts as 72
    EXPECT_FLOAT_EQ(touch->DistanceMovedInInches(), 40.0f / 72.0f);
    Engine::Device::SetDpi(0.0f);
    // Only the difference counts, since the log may already hold errors.
    int errors = Engine::Log::ErrorCount();
    EXPECT_FLOAT_EQ(touch->DistanceMovedInInches(), -1.0f);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
    // Without a known density the distance is -1, which passes the distance limit, so only the
    // duration can still rule out a tap.
    EXPECT_TRUE(touch->IsTap());
    // Half a frame of slack keeps rounding in the summed frame times from deciding when the limit
    // is reached.
    while (touch->Duration() < 0.333f - 0.5f * FRAME_SECONDS)
        Frame({Finger(1, Device::Stationary, {100, 100})});
    EXPECT_FALSE(touch->IsTap());
}

TEST_F(TouchTest, PositionsAreClampedToTheScreenAndAStillFrameHasNoVelocity) {
    Recorder recorder("r", &m_Journal);
    Dispatcher().Add(&recorder, 0, true);
    Frame({Finger(1, Device::Began, {-50, 900})});
    std::shared_ptr<Touch> touch = Dispatcher().Touches()[0];
    EXPECT_EQ(touch->Position(), Engine::Vector2(0, 800));
    EXPECT_EQ(touch->InitialPosition(), Engine::Vector2(0, 800));
    // No time passes before this step. The velocity must come out as zero and not as a division by
    // zero, while the position still moves on.
    AdvanceTime(0.0f);
    DeviceTouches device;
    Engine::TouchState moved = Finger(1, Device::Moved, {30, 700});
    // The span does not own the finger state, so the local must live until the step is done.
    device.Fingers = std::span(&moved, 1);
    Dispatcher().Step(device);
    EXPECT_EQ(touch->Velocity(), Engine::Vector2(0, 0));
    EXPECT_EQ(touch->Position(), Engine::Vector2(30, 700));
}

TEST(TouchDispatcherInstance, MadeOncePersistentAndNeverAfterQuit) {
    TouchDispatcher* instance = TouchDispatcher::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetNode().Name(), "TouchDispatcher");
    EXPECT_EQ(instance, TouchDispatcher::Instance());
    Engine::Node& second = Engine::Node::Create("Second");
    // A second dispatcher is not kept: its whole node is marked for destruction.
    second.AddComponent<TouchDispatcher>();
    EXPECT_TRUE(second.IsMarkedForDestroy());
    // This must come last, because afterwards asking for the instance gives null. Callers that may
    // run during shutdown have to check for that.
    Engine::World::Get().Quit();
    EXPECT_EQ(TouchDispatcher::State(), TouchDispatcherState::Quit);
    // Quitting tears the scenes down; nothing is made again.
    EXPECT_EQ(TouchDispatcher::Instance(), nullptr);
    EXPECT_EQ(Engine::World::Get().LiveNodeCount(), 0u);
}

TEST(TouchDispatcherInput, TheDevicesPointersArriveThroughTheFrame) {
    std::vector<std::string> journal;
    Recorder recorder("r", &journal);
    TouchDispatcher::Instance()->Add(&recorder, 0, true);
    Engine::PointerEvent down;
    down.Type = Engine::PointerEvent::Kind::Down;
    down.Position = {100, 100};
    down.FromMouse = true;
    Engine::Input::Feed(down);
    Engine::PointerEvent up = down;
    up.Type = Engine::PointerEvent::Kind::Up;
    Engine::Input::Feed(up);  // pressed and released in one frame: spread over two
    // The first frame delivers the press, the second the release, and the third drops the ended
    // touch, which brings the count to 0.
    Engine::World::Get().Frame(1.0f / 60.0f);
    Engine::World::Get().Frame(1.0f / 60.0f);
    Engine::World::Get().Frame(1.0f / 60.0f);
    // The entries are indexed next, so a wrong count has to stop the test here.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal[0].starts_with("r:began:"));
    EXPECT_TRUE(journal[1].starts_with("r:ended:"));
    EXPECT_EQ(TouchDispatcher::Instance()->TouchCount(), 0);
}
