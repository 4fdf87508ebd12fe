#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

constexpr float MULTI_TAP_SECONDS = 0.5f;  // a press this soon after a release on the same spot counts on
constexpr float MULTI_TAP_PIXELS = 40.0f;

/// One pointer (the mouse, or one finger of the screen) with the events it has not yet shown.
struct Pointer {
    bool FromMouse = false;
    int SourceId = 0;
    std::deque<PointerEvent> Pending;
    bool Touching = false;
    size_t TouchIndex = 0;  // into s_Touches, valid while touching
};

/// A key with the presses and releases it has not yet shown, one a frame.
struct KeyState {
    std::deque<bool> Pending;
    bool Down = false;
    bool Pressed = false;
    bool Released = false;
};

struct LastTap {
    double Time = -1;
    Vector2 Position{0.0f};
    int Count = 0;
};

std::vector<PointerEvent> s_Fed;
std::vector<Pointer> s_Pointers;
std::vector<TouchState> s_Touches;
std::vector<double> s_TouchChanged;  // when each touch last changed, in unscaled seconds
std::vector<int> s_Cooling;          // finger ids that ended in the previous frame
std::map<int, KeyState> s_Keys;
LastTap s_LastTap;
bool s_MousePresent = false;
Vector2 s_MousePosition{0.0f};
bool s_MouseButtons[3] = {false, false, false};
int s_FakeFingers = 0;
Vector3 s_Acceleration{0.0f, 0.0f, -1.0f};
Vector3 s_UserAcceleration{0.0f};

[[maybe_unused]] const bool s_Installed = (World::Get().AddPhase(FramePhase::Input, &Input::BeginFrame), true);

Pointer& PointerFor(const PointerEvent& event) {
    for (auto& pointer : s_Pointers) {
        if (pointer.FromMouse == event.FromMouse && (event.FromMouse || pointer.SourceId == event.FingerId))
            return pointer;
    }
    Pointer& pointer = s_Pointers.emplace_back();
    pointer.FromMouse = event.FromMouse;
    pointer.SourceId = event.FromMouse ? 0 : event.FingerId;
    return pointer;
}

int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = std::find(s_Cooling.begin(), s_Cooling.end(), id) != s_Cooling.end();
        for (const auto& touch : s_Touches)
            used = used || touch.FingerId == id;
        if (!used)
            return id;
    }
}

int TapCountAt(Vector2 position) {
    double now = Time::UnscaledTime();
    bool again = s_LastTap.Time >= 0 && now - s_LastTap.Time <= MULTI_TAP_SECONDS &&
                 glm::distance(position, s_LastTap.Position) <= MULTI_TAP_PIXELS;
    return again ? s_LastTap.Count + 1 : 1;
}

void Track(const PointerEvent& event) {
    if (!event.FromMouse)
        return;
    s_MousePresent = true;
    s_MousePosition = event.Position;
}

// Takes a pointer's next event. The mouse's other buttons touch nothing: for touches they are a move.
PointerEvent Take(Pointer& pointer) {
    PointerEvent event = pointer.Pending.front();
    pointer.Pending.pop_front();
    Track(event);
    if (event.FromMouse && event.Button != 0) {
        if (event.Button > 0 && event.Button < 3 && event.Type != PointerEvent::Kind::Move)
            s_MouseButtons[event.Button] = event.Type == PointerEvent::Kind::Down;
        event.Type = PointerEvent::Kind::Move;
    }
    return event;
}

// Drops the touches that showed their end last frame, remembering their ids for one more frame.
void ForgetEndedTouches() {
    s_Cooling.clear();
    std::vector<TouchState> kept;
    std::vector<double> keptChanged;
    std::vector<size_t> newIndex(s_Touches.size(), SIZE_MAX);
    for (size_t i = 0; i < s_Touches.size(); ++i) {
        const auto& touch = s_Touches[i];
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            s_Cooling.push_back(touch.FingerId);
            continue;
        }
        newIndex[i] = kept.size();
        kept.push_back(touch);
        keptChanged.push_back(s_TouchChanged[i]);
    }
    for (auto& pointer : s_Pointers) {
        if (pointer.Touching && newIndex[pointer.TouchIndex] == SIZE_MAX)
            pointer.Touching = false;
        else if (pointer.Touching)
            pointer.TouchIndex = newIndex[pointer.TouchIndex];
    }
    s_Touches = std::move(kept);
    s_TouchChanged = std::move(keptChanged);
}

// A pointer that is not touching waits for a press; what it does before that only moves the mouse.
bool TryBegin(Pointer& pointer) {
    while (!pointer.Pending.empty()) {
        PointerEvent event = Take(pointer);
        if (event.Type != PointerEvent::Kind::Down)
            continue;
        TouchState touch;
        touch.FingerId = FreeFingerId();
        touch.Phase = TouchPhase::Began;
        touch.Position = event.Position;
        touch.TapCount = TapCountAt(event.Position);
        pointer.Touching = true;
        pointer.TouchIndex = s_Touches.size();
        s_Touches.push_back(touch);
        s_TouchChanged.push_back(Time::UnscaledTime());
        if (pointer.FromMouse)
            s_MouseButtons[0] = true;
        return true;
    }
    return false;
}

// Moves that follow a press in the same frame only move it; a release waits for the next frame.
void FollowBegan(Pointer& pointer) {
    TouchState& touch = s_Touches[pointer.TouchIndex];
    auto isMove = [](const PointerEvent& event) {
        return event.Type == PointerEvent::Kind::Move || (event.FromMouse && event.Button != 0);
    };
    while (!pointer.Pending.empty() && isMove(pointer.Pending.front()))
        touch.Position = Take(pointer).Position;
}

void EndTouch(Pointer& pointer, TouchState& touch, TouchPhase phase) {
    touch.Phase = phase;
    if (pointer.FromMouse)
        s_MouseButtons[0] = false;
    if (phase == TouchPhase::Ended)
        s_LastTap = {Time::UnscaledTime(), touch.Position, touch.TapCount};
}

// A touch held from the last frame takes its moves and at most one release or cancel.
void Advance(Pointer& pointer) {
    TouchState& touch = s_Touches[pointer.TouchIndex];
    double& changed = s_TouchChanged[pointer.TouchIndex];
    Vector2 before = touch.Position;
    touch.Phase = TouchPhase::Stationary;
    while (!pointer.Pending.empty()) {
        PointerEvent event = Take(pointer);
        if (event.Type == PointerEvent::Kind::Down)
            continue;  // a press on a pointer already down: its release was lost
        if (event.Type != PointerEvent::Kind::Cancel)
            touch.Position = event.Position;  // a cancelled touch stays where it was last seen
        if (event.Type == PointerEvent::Kind::Up || event.Type == PointerEvent::Kind::Cancel) {
            EndTouch(pointer, touch, event.Type == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled);
            break;
        }
    }
    touch.DeltaPosition = touch.Position - before;
    if (touch.Phase == TouchPhase::Stationary && touch.DeltaPosition != Vector2(0.0f))
        touch.Phase = TouchPhase::Moved;
    double now = Time::UnscaledTime();
    touch.DeltaTime = static_cast<float>(now - changed);
    if (touch.Phase != TouchPhase::Stationary)
        changed = now;
}

void StepPointers() {
    for (const auto& event : s_Fed) {
        auto& pending = PointerFor(event).Pending;
        // A frame shows where a pointer ended up, so moves in a row keep only the last: a flood of them cannot
        // pile up behind a press that waits for its frame.
        bool moves = event.Type == PointerEvent::Kind::Move && !pending.empty() &&
                     pending.back().Type == PointerEvent::Kind::Move && pending.back().Button == event.Button;
        if (moves)
            pending.back() = event;
        else
            pending.push_back(event);
    }
    s_Fed.clear();
    for (auto& pointer : s_Pointers) {
        if (pointer.Touching)
            Advance(pointer);
        else if (TryBegin(pointer))
            FollowBegan(pointer);
    }
    std::erase_if(s_Pointers, [](const Pointer& pointer) { return !pointer.Touching && pointer.Pending.empty(); });
}

void StepKeys() {
    for (auto& [key, state] : s_Keys) {
        state.Pressed = false;
        state.Released = false;
        while (!state.Pending.empty()) {
            bool down = state.Pending.front();
            state.Pending.pop_front();
            if (down == state.Down)
                continue;  // a repeat
            state.Down = down;
            state.Pressed = down;
            state.Released = !down;
            break;
        }
    }
}

const KeyState* FindKey(int key) {
    auto found = s_Keys.find(key);
    return found == s_Keys.end() ? nullptr : &found->second;
}

}  // namespace

void Input::Feed(const PointerEvent& event) {
    s_Fed.push_back(event);
}

void Input::FeedKey(int key, bool down) {
    s_Keys[key].Pending.push_back(down);
}

void Input::BeginFrame() {
    ForgetEndedTouches();
    StepPointers();
    StepKeys();
}

int Input::TouchCount() {
    return static_cast<int>(s_Touches.size());
}

const TouchState& Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        throw InvalidOperation("Input::GetTouch: index " + std::to_string(index) + " out of range");
    return s_Touches[static_cast<size_t>(index)];
}

std::span<const TouchState> Input::Touches() {
    return s_Touches;
}

int Input::RawTouchCount() {
    int fake = GetKey(KEY_F3) ? std::max(s_FakeFingers, FAKE_FINGERS) : s_FakeFingers;
    return TouchCount() + fake;
}

void Input::SetFakeFingerCount(int count) {
    s_FakeFingers = std::max(0, count);
}

bool Input::MousePresent() {
    return s_MousePresent;
}

Vector2 Input::MousePosition() {
    return s_MousePosition;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && s_MouseButtons[button];
}

bool Input::GetKey(int key) {
    const KeyState* state = FindKey(key);
    return state && state->Down;
}

bool Input::GetKeyDown(int key) {
    const KeyState* state = FindKey(key);
    return state && state->Pressed;
}

bool Input::GetKeyUp(int key) {
    const KeyState* state = FindKey(key);
    return state && state->Released;
}

bool Input::BackPressed() {
    return GetKeyDown(KEY_ESCAPE);
}

Vector3 Input::Acceleration() {
    return s_Acceleration;
}

void Input::SetAcceleration(Vector3 acceleration) {
    s_Acceleration = acceleration;
}

Vector3 Input::UserAcceleration() {
    return s_UserAcceleration;
}

void Input::SetUserAcceleration(Vector3 acceleration) {
    s_UserAcceleration = acceleration;
}

void Input::CancelAll() {
    for (const auto& pointer : s_Pointers) {
        if (pointer.Touching)
            Input::Feed({PointerEvent::Kind::Cancel, pointer.SourceId, s_Touches[pointer.TouchIndex].Position,
                         pointer.FromMouse, 0});
    }
    for (auto& [key, state] : s_Keys) {
        if (state.Down || !state.Pending.empty())
            state.Pending.push_back(false);
    }
    s_MouseButtons[1] = false;
    s_MouseButtons[2] = false;
}

void Input::Reset() {
    s_Fed.clear();
    s_Pointers.clear();
    s_Touches.clear();
    s_TouchChanged.clear();
    s_Cooling.clear();
    s_Keys.clear();
    s_LastTap = {};
    s_MousePresent = false;
    s_MousePosition = Vector2(0.0f);
    std::fill(std::begin(s_MouseButtons), std::end(s_MouseButtons), false);
    s_FakeFingers = 0;
    s_Acceleration = Vector3(0.0f, 0.0f, -1.0f);
    s_UserAcceleration = Vector3(0.0f);
}

}  // namespace Engine
