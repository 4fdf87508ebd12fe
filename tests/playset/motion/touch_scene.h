#pragma once

#include <string>

#include "foundation/scene_fixture.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/math/types.h"

namespace PlaysetTesting {

// A 1136 x 640 screen under an orthographic camera of half height 5: 64 pixels to the world unit, the world's
// origin in the middle.
constexpr float PIXELS_PER_UNIT = 64.0f;

inline Engine::Vector2 ScreenPoint(Engine::Vector2 world) {
    return Engine::Vector2(568.0f, 320.0f) + world * PIXELS_PER_UNIT;
}

inline std::string CameraNode() {
    return R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
               "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 5}}]})";
}

/// Loads nodes under a root named "Root" beside the main camera.
inline Engine::Node& TouchScene(const std::string& children) {
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    return FoundationTesting::LoadScene(
        R"({"nodes": [{"name": "Root", "children": [)" + CameraNode() + "," + children + "]}]}", "Root");
}

/// A finger at a world point: pressed, moved or lifted.
inline void Finger(Engine::PointerEvent::Kind kind, int finger, Engine::Vector2 world) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = ScreenPoint(world);
    Engine::Input::Feed(event);
}

inline void Frames(int count) {
    for (int i = 0; i < count; ++i)
        FoundationTesting::Frame();
}

}  // namespace PlaysetTesting
