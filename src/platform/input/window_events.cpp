#include "platform/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/input/input.h"
#include "platform/render/display.h"

namespace Engine {
namespace {

bool s_CloseRequested = false;
bool s_Minimized = false;

SDL_Window* Window() {
    return static_cast<SDL_Window*>(Display::NativeWindow());
}

// Window points to drawable pixels: the two differ on high-density screens.
Vector2 PixelsPerPoint() {
    int width = 0;
    int height = 0;
    if (SDL_Window* window = Window())
        SDL_GetWindowSize(window, &width, &height);
    Vector2Int pixels = Display::PixelSize();
    if (width <= 0 || height <= 0)
        return Vector2(1.0f);
    return {static_cast<float>(pixels.x) / static_cast<float>(width),
            static_cast<float>(pixels.y) / static_cast<float>(height)};
}

// SDL counts mouse points from the top left; the engine counts pixels from the bottom left.
Vector2 FromMouse(int x, int y) {
    Vector2 scale = PixelsPerPoint();
    float height = static_cast<float>(Display::PixelSize().y);
    return {static_cast<float>(x) * scale.x, height - 1.0f - static_cast<float>(y) * scale.y};
}

// Touch positions arrive as fractions of the window.
Vector2 FromTouch(float x, float y) {
    Vector2Int pixels = Display::PixelSize();
    return {x * static_cast<float>(pixels.x), (1.0f - y) * static_cast<float>(pixels.y)};
}

int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& button) {
    int index = ButtonIndex(button.button);
    if (button.which == SDL_TOUCH_MOUSEID || index < 0)
        return;  // SDL's copy of a finger: the finger itself arrives as a touch
    PointerEvent event;
    event.Type = button.state == SDL_PRESSED ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    event.Position = FromMouse(button.x, button.y);
    event.FromMouse = true;
    event.Button = index;
    Input::Feed(event);
}

void OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID)
        return;
    PointerEvent event;
    event.Type = PointerEvent::Kind::Move;
    event.Position = FromMouse(motion.x, motion.y);
    event.FromMouse = true;
    Input::Feed(event);
}

void OnFinger(const SDL_TouchFingerEvent& finger, PointerEvent::Kind kind) {
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;  // SDL's copy of the mouse
    PointerEvent event;
    event.Type = kind;
    // Finger ids are unique per touch device; fold the device in so two screens never share one.
    uint64_t id = static_cast<uint64_t>(finger.fingerId) * 31u + static_cast<uint64_t>(finger.touchId);
    event.FingerId = static_cast<int>(id & 0x7fffffffu);
    event.Position = FromTouch(finger.x, finger.y);
    Input::Feed(event);
}

void OnWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            s_Minimized = true;
            Input::CancelAll();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::CancelAll();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            s_Minimized = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            s_CloseRequested = true;
            break;
        default:
            break;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            s_CloseRequested = true;
            break;
        case SDL_WINDOWEVENT:
            OnWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
            OnFinger(event.tfinger, PointerEvent::Kind::Down);
            break;
        case SDL_FINGERMOTION:
            OnFinger(event.tfinger, PointerEvent::Kind::Move);
            break;
        case SDL_FINGERUP:
            OnFinger(event.tfinger, PointerEvent::Kind::Up);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat)
                Input::FeedKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

}  // namespace

void WindowEvents::Poll() {
    // Each pointer is reported once: fingers as touches, the mouse as the mouse.
    static const bool s_OnePointerEach =
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0") && SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    (void)s_OnePointerEach;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void WindowEvents::Wait(int milliseconds) {
    // A plain sleep: where the video driver cannot wait for events itself (offscreen, for one), SDL's own wait
    // wakes every millisecond to look, which keeps a minimised app busy.
    SDL_Delay(static_cast<Uint32>(std::max(milliseconds, 0)));
    Poll();
}

bool WindowEvents::CloseRequested() {
    return s_CloseRequested;
}

bool WindowEvents::Minimized() {
    return s_Minimized;
}

}  // namespace Engine
