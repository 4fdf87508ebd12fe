#include "bench/road_run.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/frame_pacer.h"
#include "bench/child_run.h"
#include "drive/driver.h"
#include "drive/percentile.h"
#include "platform/assets/asset_library.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/bath/bath_scene_controller.h"
#include "pudlet/activities/bath/bath_sponge.h"
#include "pudlet/activities/birthday/birthday_scene_controller.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/activities/dance/dance_item.h"
#include "pudlet/activities/dance/dance_scene_controller.h"
#include "pudlet/activities/dress/dress_item.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/dress_item_stash.h"
#include "pudlet/activities/dress/dress_scene_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"
#include "pudlet/world/activity_trigger.h"
#include "pudlet/world/world_baby.h"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;
using Play = std::function<void(int frame, int frames)>;  // feeds the fingers before each frame

constexpr int SETTLE_FRAMES = 60;   // after a scene arrives, before it is measured
constexpr int LOGIC_FRAMES = 600;   // measured without drawing, as the driver measures logic
constexpr int DRAWN_FRAMES = 300;   // drawn and shown at the app's pace
constexpr int SCENE_LIMIT = 1800;   // frames a scene may take to arrive
constexpr int HINT_LIMIT = 240;     // frames for the drink entrance's hint to show
constexpr int DRINK_ARRIVAL = 150;  // frames for the bottles to come in
constexpr int YARD_ARRIVAL = 300;   // frames for the yard's view to glide onto its staging
constexpr int HOME_GAP = 30;        // frames between the two taps on the house
constexpr float HOUSE_INSET = 80;   // pixels of the house's middle from the top left corner
constexpr int RUB_FRAMES = 12;      // frames of one stroke of the sponge across the chest
constexpr float RUB_REACH = 0.9f;   // units either side of the chest
constexpr int FINGER = 1;
constexpr int DRESS_CARRY = 40;  // frames to carry an item from its stash onto the baby
constexpr int DRESS_HOLD = 20;   // frames it is held still over its place before letting go
constexpr double P99 = 0.99;

constexpr int GIFT_CARRY = 40;       // frames to carry a gift from the table to the baby
constexpr int GIFT_ROUND = 60;       // frames of one carry, with the hold and the let-go
constexpr int SHAKE_FRAMES = 8;      // frames of one sweep of a shaken toy
constexpr float SHAKE_REACH = 0.5f;  // units to either side of the toy's place

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

Engine::Vector2 ScreenSize() {
    return Engine::Vector2(Engine::Display::PixelSize());
}

/// One scene's figures, reported under its name.
void MeasureScene(Drive::Driver& driver, const std::string& name, const Play& play) {
    std::vector<double> logic;
    int drawCalls = 0;
    for (int f = 0; f < LOGIC_FRAMES; ++f) {
        play(f, LOGIC_FRAMES + DRAWN_FRAMES);
        auto begin = Clock::now();
        driver.Step();
        logic.push_back(Milliseconds(Clock::now() - begin));
        drawCalls = std::max(drawCalls, Engine::Graphics::DrawCallCount());
    }
    Pudlet::FramePacer pacer(Pudlet::FRAME_RATE);
    double worstDrawn = 0;
    int slowFrames = 0;
    auto begin = Clock::now();
    for (int f = 0; f < DRAWN_FRAMES; ++f) {
        play(LOGIC_FRAMES + f, LOGIC_FRAMES + DRAWN_FRAMES);
        pacer.TakeDelta();
        auto start = Clock::now();
        driver.Draw();
        double ms = Milliseconds(Clock::now() - start);
        worstDrawn = std::max(worstDrawn, ms);
        slowFrames += ms > 1000.0 / Pudlet::FRAME_RATE ? 1 : 0;
        drawCalls = std::max(drawCalls, Engine::Graphics::DrawCallCount());
        pacer.WaitForNextFrame();
    }
    double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    Report(name + "_fps", DRAWN_FRAMES / seconds);
    Report(name + "_slow_frames", slowFrames);
    Report(name + "_logic_ms_p99", Drive::Percentile(logic, P99));
    Report(name + "_logic_ms_max", *std::max_element(logic.begin(), logic.end()));
    Report(name + "_drawn_ms_max", worstDrawn);
    Report(name + "_draw_calls", drawCalls);
}

void Idle(int, int) {}

/// Holds a finger near the right edge: the hero crawls that way and the camera follows it along the strip.
void CrawlRight(Drive::Driver& driver, int frame, int frames) {
    Engine::Vector2 at(ScreenSize().x * 0.95f, ScreenSize().y * 0.5f);
    if (frame == 0)
        driver.Feed(Engine::PointerEvent::Kind::Down, FINGER, at);
    else if (frame == frames - 1)
        driver.Feed(Engine::PointerEvent::Kind::Up, FINGER, at);
}

/// Sweeps a finger round and round over the middle of the screen, over the baby and the bottles.
void Sweep(Drive::Driver& driver, int frame, int frames) {
    constexpr float TURN_FRAMES = 120;
    float angle = 2.0f * 3.14159265f * static_cast<float>(frame) / TURN_FRAMES;
    Engine::Vector2 size = ScreenSize();
    Engine::Vector2 at = size * 0.5f + Engine::Vector2(std::cos(angle), std::sin(angle)) * (size.y * 0.3f);
    using Kind = Engine::PointerEvent::Kind;
    driver.Feed(frame == 0 ? Kind::Down : frame == frames - 1 ? Kind::Up : Kind::Move, FINGER, at);
}

/// Dresses the baby: takes each stash's item in turn, carries it onto its place on the baby, holds it there and
/// lets go, so that it snaps on, pushes out the one worn before and the stash grows its next.
void DressUp(Drive::Driver& driver, int frame, int frames) {
    using Kind = Engine::PointerEvent::Kind;
    constexpr int ROUND = DRESS_CARRY + DRESS_HOLD + 2;
    auto* dress =
        dynamic_cast<Pudlet::Dress::DressSceneController*>(Pudlet::Activity::ActivitySceneController::Current());
    Engine::Camera* camera = Engine::Camera::Main();
    if (!dress || !camera)
        return;
    auto screen = [camera](Engine::Vector2 world) {
        return Engine::Vector2(camera->WorldToScreenPoint(Engine::Vector3(world, 0)));
    };
    std::vector<Pudlet::Dress::DressItemStash*> stashes =
        dress->GetNode().GetComponentsInChildren<Pudlet::Dress::DressItemStash>(true);
    if (stashes.empty())
        return;
    Pudlet::Dress::DressItemStash* stash = stashes[static_cast<size_t>(frame / ROUND) % stashes.size()];
    Pudlet::Dress::DressItem* item = stash->LatestItem();
    Pudlet::Dress::DressItemSocket* socket = nullptr;
    for (const auto& each : dress->Sockets())
        if (item && each && each->GetNode().ActiveInHierarchy() &&
            Pudlet::Dress::SharesSocketKey(item->SocketKeys, each->Key))
            socket = each.Get();
    int step = frame % ROUND;
    if (!item || !socket || frame == frames - 1) {
        if (step == ROUND - 1 || frame == frames - 1)
            driver.Feed(Kind::Up, FINGER, screen({0, 0}));
        return;
    }
    static Engine::Vector2 from{0.0f};
    if (step == 0) {
        from = item->Position();
        driver.Feed(Kind::Down, FINGER, screen(from));
    } else if (step <= DRESS_CARRY) {
        float t = static_cast<float>(step) / DRESS_CARRY;
        driver.Feed(Kind::Move, FINGER, screen(from + (socket->Position() - from) * t));
    } else if (step < ROUND - 1) {
        driver.Feed(Kind::Move, FINGER, screen(socket->Position()));
    } else {
        driver.Feed(Kind::Up, FINGER, screen(socket->Position()));
    }
}

/// Takes the bath's sponge and rubs it to and fro across the baby's chest, fast enough for full lather.
void Rub(Drive::Driver& driver, int frame, int frames) {
    using Kind = Engine::PointerEvent::Kind;
    Pudlet::Bath::BathSceneController* bath = Pudlet::Bath::BathSceneController::Current();
    Engine::Camera* camera = bath ? bath->GetCamera() : nullptr;
    Pudlet::Bath::BathSponge* sponge = bath ? bath->Sponge() : nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = bath ? bath->GetPuppet() : nullptr;
    if (!camera || !sponge || !puppet || !puppet->GetTorso())
        return;
    auto screen = [camera](Engine::Vector2 world) {
        return Engine::Vector2(camera->WorldToScreenPoint(Engine::Vector3(world, 0)));
    };
    if (frame == 0) {
        driver.Feed(Kind::Down, FINGER, screen(sponge->Position()));
        return;
    }
    Engine::Vector2 chest = puppet->GetTorso()->Position() + Engine::Vector2(0, 0.45f);
    float phase = static_cast<float>(frame % (2 * RUB_FRAMES)) / RUB_FRAMES;  // 0..2: there and back
    float x = phase < 1 ? -RUB_REACH + 2 * RUB_REACH * phase : RUB_REACH - 2 * RUB_REACH * (phase - 1);
    driver.Feed(frame == frames - 1 ? Kind::Up : Kind::Move, FINGER, screen(chest + Engine::Vector2(x, 0)));
}

/// Gives the party's gifts: whenever one rests in play, picks it up, carries it slowly to the baby and lets go, so
/// that it flies over, the baby dances behind the cloud and the gift opens.
void Give(Drive::Driver& driver, int frame, int frames) {
    using Kind = Engine::PointerEvent::Kind;
    static Engine::Vector2 s_From{0.0f};
    static bool s_Carrying = false;
    static int s_Start = 0;
    Pudlet::Birthday::BirthdaySceneController* party = Pudlet::Birthday::BirthdaySceneController::Current();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!party || !camera)
        return;
    auto screen = [camera](Engine::Vector2 world) {
        return Engine::Vector2(camera->WorldToScreenPoint(Engine::Vector3(world, 0)));
    };
    Engine::Vector2 near{-0.9f, -0.2f};
    if (s_Carrying) {
        int step = frame - s_Start;
        if (step >= GIFT_ROUND || frame == frames - 1) {
            driver.Feed(Kind::Up, FINGER, screen(near));
            s_Carrying = false;
        } else {
            float t = std::min(1.0f, static_cast<float>(step) / GIFT_CARRY);
            driver.Feed(Kind::Move, FINGER, screen(s_From + (near - s_From) * t));
        }
        return;
    }
    if (frame >= frames - GIFT_ROUND)
        return;
    Engine::Node& root = party->GetNode();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        auto* gift = root.Child(i).GetComponent<Pudlet::Birthday::Gift>();
        if (!gift || !gift->Enabled() || gift->WasOpened || gift->IsOpening || root.Child(i).IsMarkedForDestroy() ||
            std::abs(gift->Velocity.y) > 1e-3f || gift->Position().y > 0.5f)
            continue;
        s_From = gift->Position() + Engine::Vector2(0, 0.3f);
        driver.Feed(Kind::Down, FINGER, screen(s_From));
        s_Carrying = true;
        s_Start = frame;
        return;
    }
}

/// Takes the dance's first toy in view and shakes it from side to side above its place: a note and bubbles on
/// every turn, so that the baby warms up and dances, harder and harder, with the dance's own chords.
void Shake(Drive::Driver& driver, int frame, int frames) {
    using Kind = Engine::PointerEvent::Kind;
    static Engine::Vector2 s_Place;
    Pudlet::Dance::DanceSceneController* dance = Pudlet::Dance::DanceSceneController::Current();
    Engine::Node* cameraNode = dance ? dance->GetNode().Find("MainCamera") : nullptr;
    Engine::Camera* camera = cameraNode ? cameraNode->GetComponent<Engine::Camera>() : nullptr;
    if (!camera)
        return;
    auto screen = [camera](Engine::Vector2 world) {
        return Engine::Vector2(camera->WorldToScreenPoint(Engine::Vector3(world, 0)));
    };
    if (frame == 0) {
        Pudlet::Dance::DanceItem* toy = dance->GetNode().GetComponentInChildren<Pudlet::Dance::DanceItem>();
        if (!toy)
            return;
        s_Place = toy->Position() + Engine::Vector2(0, 0.35f);
        driver.Feed(Kind::Down, FINGER, screen(s_Place));
        return;
    }
    float phase = static_cast<float>(frame % (2 * SHAKE_FRAMES)) / SHAKE_FRAMES;  // 0..2: there and back
    float x = phase < 1 ? -SHAKE_REACH + 2 * SHAKE_REACH * phase : SHAKE_REACH - 2 * SHAKE_REACH * (phase - 1);
    Engine::Vector2 at = s_Place + Engine::Vector2(x, 0.4f);
    driver.Feed(frame == frames - 1 ? Kind::Up : Kind::Move, FINGER, screen(at));
}

/// An activity the road enters from the hub after the drink, in turn: its scene, the frames its props take to arrive
/// once it is in, and how a finger plays it while it is measured.
struct Visit {
    const char* Scene;
    int ArrivalFrames;
    void (*Play)(Drive::Driver& driver, int frame, int frames);
};

constexpr Visit VISITS[] = {
    {"Bath", 120, &Rub},        // the first toy rises and settles
    {"Food", 330, &Sweep},      // the three bowls slide in and their food drops
    {"Diaper", 60, &Sweep},     // the fade ends
    {"Dress", 200, &DressUp},   // the stashes' first items grow in
    {"Swing", 60, &Sweep},      // the fade ends; the finger takes the seat and swings it round
    {"Playtime", 240, &Sweep},  // the ropes lower their first toys; the finger drags them about
    {"Dance", 120, &Shake},     // the three toys come out and drop onto the floor; the finger shakes one
    {"Birthday", 180, &Give},   // the first gift drops onto the table; the finger gives each gift to the baby
};

bool Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    return false;
}

bool Reach(Drive::Driver& driver, const std::string& scene) {
    if (std::string error = driver.Until(scene, SCENE_LIMIT); !error.empty())
        return Fail(error);
    driver.Wait(SETTLE_FRAMES);
    return true;
}

/// Steps until a scene on its way in is the active one; reports the time of the frame in which it loaded and the
/// whole way there from `begin`.
void TimeArrival(Drive::Driver& driver, const std::string& name, Clock::time_point begin) {
    Engine::World& world = Engine::World::Get();
    double loadFrame = 0;
    for (int i = 0; i < SCENE_LIMIT && world.ActiveScene().Name() != name; ++i) {
        bool loaded = world.FindScene(name) != nullptr;
        auto start = Clock::now();
        driver.Step();
        if (!loaded && world.FindScene(name))
            loadFrame = Milliseconds(Clock::now() - start);
    }
    Report(name + "_load_ms", loadFrame);
    Report(name + "_arrival_ms", Milliseconds(Clock::now() - begin));
}

/// Taps a menu button and times the frame in which the hub loads, and the whole way there.
bool EnterHub(Drive::Driver& driver) {
    Drive::At button;
    button.Node = "Tazzle";
    auto begin = Clock::now();
    if (std::string error = driver.Tap(button); !error.empty())
        return Fail(error);
    TimeArrival(driver, "World", begin);
    return Reach(driver, "World");
}

/// The hero sits down beside the drink's entrance, whose hint then shows, and goes in.
bool EnterDrink(Drive::Driver& driver) {
    Pudlet::World::ActivityTrigger* entrance = nullptr;
    for (auto* trigger : Engine::World::Get().FindComponents<Pudlet::World::ActivityTrigger>())
        if (trigger->GetNode().Parent() && trigger->GetNode().Parent()->Name() == "Drink")
            entrance = trigger;
    Pudlet::World::WorldBaby* hero = Pudlet::World::WorldBaby::Hero();
    if (!entrance || !hero)
        return Fail("the hub has no drink entrance or no hero");
    Engine::Vector3 at = hero->GetNode().Position();
    hero->GetNode().SetPosition({entrance->GetNode().Position().x + 1, at.y, at.z});
    for (int i = 0; i < HINT_LIMIT && !entrance->CanStartToNavigate(); ++i)
        driver.Step();
    if (!entrance->CanStartToNavigate())
        return Fail("the drink entrance never showed its hint");
    auto begin = Clock::now();
    entrance->Navigate();
    TimeArrival(driver, "Drink", begin);
    if (!Reach(driver, "Drink"))
        return false;
    driver.Wait(DRINK_ARRIVAL);
    return true;
}

/// Two taps on the house take the activity back to the hub.
bool GoHome(Drive::Driver& driver) {
    Drive::At house;
    house.Pixel = Engine::Vector2(HOUSE_INSET, ScreenSize().y - HOUSE_INSET);
    if (std::string error = driver.Tap(house); !error.empty())
        return Fail(error);
    driver.Wait(HOME_GAP);
    if (std::string error = driver.Tap(house); !error.empty())
        return Fail(error);
    return Reach(driver, "World");
}

/// The hero goes in by an activity's entrance; times the frame in which the activity loads, and the whole way
/// there, then waits for its props to arrive.
bool EnterActivity(Drive::Driver& driver, const std::string& name, int arrivalFrames) {
    Engine::World& world = Engine::World::Get();
    Pudlet::World::ActivityTrigger* entrance = nullptr;
    for (auto* trigger : world.FindComponents<Pudlet::World::ActivityTrigger>(true))
        if (trigger->GetNode().Parent() && trigger->GetNode().Parent()->Name() == name)
            entrance = trigger;
    if (!entrance)
        return Fail("the hub has no " + name + " entrance");
    auto begin = Clock::now();
    entrance->SetState(Pudlet::World::ActivityTriggerState::Navigate);
    TimeArrival(driver, name, begin);
    if (!Reach(driver, name))
        return false;
    driver.Wait(arrivalFrames);
    return true;
}

/// A figure of this process's memory from the kernel's own count, such as "VmHWM:" (the peak resident memory so
/// far) or "VmRSS:" (what is resident now), in megabytes.
double StatusMegabytes(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        if (key == wanted && status >> kilobytes)
            return kilobytes / 1024.0;
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

/// What a scene leaves resident once it has been played, and the peak so far: says which scene raised the peak.
void ReportMemory(const std::string& name) {
    Report(name + "_resident_mb", StatusMegabytes("VmRSS:"));
    Report(name + "_peak_mb", PeakMegabytes());
    Report(name + "_recent_mb", static_cast<double>(Engine::AssetLibrary::RecentBytes()) / (1 << 20));
#ifdef __GLIBC__
    struct mallinfo2 heap = mallinfo2();
    Report(name + "_heap_used_mb", static_cast<double>(heap.uordblks) / (1 << 20));
    Report(name + "_heap_free_mb", static_cast<double>(heap.fordblks) / (1 << 20));
    Report(name + "_heap_mapped_mb", static_cast<double>(heap.hblkhd) / (1 << 20));
#endif
}

/// From the title's second button to the yard: times the frame in which the yard's scene loads and the whole way
/// from the tap until it is the active scene, then lets its opening glide end.
bool EnterYard(Drive::Driver& driver) {
    Engine::World& world = Engine::World::Get();
    if (!Reach(driver, "Title"))
        return false;
    Drive::At button;
    button.Node = "YardButton";
    auto begin = Clock::now();
    if (std::string error = driver.Tap(button); !error.empty())
        return Fail(error);
    double loadFrame = 0;
    for (int i = 0; i < SCENE_LIMIT && world.ActiveScene().Name() != "Yard"; ++i) {
        bool loaded = world.FindScene("Yard") != nullptr;
        auto start = Clock::now();
        driver.Step();
        if (!loaded && world.FindScene("Yard"))
            loadFrame = Milliseconds(Clock::now() - start);
    }
    Report("Yard_load_ms", loadFrame);
    Report("Yard_arrival_ms", Milliseconds(Clock::now() - begin));
    if (!Reach(driver, "Yard"))
        return false;
    driver.Wait(YARD_ARRIVAL);
    return true;
}

/// Plays on in the scene at hand as a child would, drawn at the app's pace, without measuring it.
void PlayOn(Drive::Driver& driver, const Play& play, int frames) {
    Pudlet::FramePacer pacer(Pudlet::FRAME_RATE);
    for (int f = 0; f < frames; ++f) {
        play(f, frames);
        pacer.TakeDelta();
        driver.Draw();
        pacer.WaitForNextFrame();
    }
}

bool Road(Drive::Driver& driver) {
    using namespace std::placeholders;
    if (!Reach(driver, "Title"))
        return false;
    MeasureScene(driver, "Title", &Idle);
    ReportMemory("Title");
    Drive::At start;
    start.Node = "StartButton";
    if (std::string error = driver.Tap(start); !error.empty())
        return Fail(error);
    if (!Reach(driver, "Menu") || !EnterHub(driver))
        return false;
    MeasureScene(driver, "World", std::bind(&CrawlRight, std::ref(driver), _1, _2));
    ReportMemory("World");
    if (!EnterDrink(driver))
        return false;
    MeasureScene(driver, "Drink", std::bind(&Sweep, std::ref(driver), _1, _2));
    ReportMemory("Drink");
    for (const Visit& visit : VISITS) {
        if (!GoHome(driver) || !EnterActivity(driver, visit.Scene, visit.ArrivalFrames))
            return false;
        MeasureScene(driver, visit.Scene, std::bind(visit.Play, std::ref(driver), _1, _2));
        ReportMemory(visit.Scene);
    }
    // Last the yard, from the title as a child reaches it: the back key in the hub leads there. Its figures come
    // from a run of its own; here it counts towards the road's peak.
    if (!GoHome(driver))
        return false;
    driver.PressBack();
    if (!EnterYard(driver))
        return false;
    PlayOn(driver, std::bind(&Sweep, std::ref(driver), _1, _2), LOGIC_FRAMES + DRAWN_FRAMES);
    ReportMemory("Yard");
    return true;
}

}  // namespace

std::vector<std::string> RoadActivities() {
    std::vector<std::string> names{"Drink"};
    for (const Visit& visit : VISITS)
        names.emplace_back(visit.Scene);
    return names;
}

int RunYard() {
    std::string error;
    std::unique_ptr<Drive::Driver> driver = Drive::Driver::Open({}, error);
    if (!driver) {
        Fail(error);
        return 1;
    }
    using namespace std::placeholders;
    bool done = EnterYard(*driver);
    if (done)
        MeasureScene(*driver, "Yard", std::bind(&Sweep, std::ref(*driver), _1, _2));
    Drive::Result result = driver->Summary();
    Report("errors", result.Errors + result.Exceptions);
    return done ? 0 : 1;
}

int RunRoad() {
    std::string error;
    std::unique_ptr<Drive::Driver> driver = Drive::Driver::Open({}, error);
    if (!driver) {
        Fail(error);
        return 1;
    }
    bool done = Road(*driver);
    Report("peak_mb", PeakMegabytes());
    Drive::Result result = driver->Summary();
    Report("errors", result.Errors + result.Exceptions);
    return done ? 0 : 1;
}

}  // namespace Bench
