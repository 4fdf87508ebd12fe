// The title's start button, as scenes build it: a touch area that bounces the button and fades the sound
// out when it is tapped.
#include <gtest/gtest.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/scene_fixture.h"
#include "foundation/touch/collider_touch_area.h"
#include "foundation/touch/touch_area.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider_2d.h"

using namespace Engine;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {

constexpr Vector2 CENTER{568, 320};  // the middle of the 1136 x 640 screen

// Feeds the press and the release before any frame runs. They are delivered in separate frames, so
// a caller must step twice before the tap is complete. The release is a copy of the press, which
// keeps finger and position the same.
void Tap(Vector2 position, int finger) {
    PointerEvent down;
    down.FingerId = finger;
    down.Position = position;
    Input::Feed(down);
    PointerEvent up = down;
    up.Type = PointerEvent::Kind::Up;
    Input::Feed(up);
}

// The camera shows 10 units over 640 pixels, so a unit is 64 pixels and the button reaches 64
// pixels from CENTER each way. The extra text is spliced in after the last component and must
// begin with a comma.
Node& ButtonScene(const std::string& areaType, const std::string& extra = "") {
    Device::SetScreenSize(Vector2Int(1136, 640));
    return LoadScene(R"({"nodes": [{"name": "Root", "children": [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 5}}]},
        {"name": "Start", "components": [
            {"type": ")" +
                         areaType + R"(", "fields": {"Camera": {"ref": "Root/MainCamera", "type": "Engine.Camera"},
             "UseRendererBounds": false, "Extents": [1, 1]}},
            {"type": "KavoTouch.TouchAreaObserver"},
            {"type": "KavoUtils.BounceScaleBehaviour", "enabled": false})" +
                         extra + "]}]}]}",
                     "Root");
}

}  // namespace

TEST(StartButton, ATapBouncesTheButtonAndFadesTheSoundOut) {
    Node& root = ButtonScene("KavoTouch.TouchArea");
    Node& button = *root.Find("Start");
    auto& bounce = *button.GetComponent<KavoUtils::BounceScaleBehaviour>();
    KavoAudio::AudioManager& audio = *KavoAudio::AudioManager::Instance();
    int faded = 0;
    button.GetComponent<KavoTouch::TouchAreaObserver>()->TouchUpDelegate =
        [&](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
            // A release that was too long or too wide for a tap arrives here too and must start
            // nothing.
            if (!touch->IsTap())
                return;
            bounce.Trigger();
            audio.FadeVolume(-1.0f, 0.0f, 0.5f, [&faded](KavoAudio::AudioPlayer*) { ++faded; });
        };
    Tap(CENTER, 1);
    Frame();
    Frame();  // the release arrives a frame after the press
    EXPECT_NEAR(button.LocalScale().x, 0.7f, 1e-6f);
    Frame();
    EXPECT_NEAR(button.LocalScale().x, 0.745f, 1e-6f);
    // The frame just stepped is the first after the release. A fade of 0.5 s at 60 frames a second
    // then ends on frame 30, and the bound of 100 stops the loop if the callback never comes.
    int frames = 1;
    while (faded == 0 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(audio.Volume(), 0.0f);
    // One second after the release the bounce is back at full scale and has switched itself off.
    while (frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(button.LocalScale(), Vector3(1.0f));
    EXPECT_FALSE(bounce.Enabled());
}

TEST(ColliderTouchArea, OnlyTheCollidersShapeHitsAndDisabledCollidersStaySo) {
    Node& root = ButtonScene("KavoTouch.ColliderTouchArea",
                             R"(, {"type": "Engine.BoxCollider2D", "enabled": false, "fields": {"Size": [0.5, 0.5]}})");
    Node& button = *root.Find("Start");
    auto& area = *button.GetComponent<KavoTouch::ColliderTouchArea>();
    auto& collider = *button.GetComponent<BoxCollider2D>();
    // A disabled collider still lends its shape, and testing must not leave it enabled.
    EXPECT_TRUE(area.HitTest(CENTER));
    EXPECT_FALSE(collider.Enabled());
    // 48 pixels are 0.75 units, while the collider's half size is only 0.25.
    EXPECT_FALSE(area.HitTest(CENTER + Vector2(48, 0)));  // inside the rectangle, off the collider
    // This one reaches 1 unit from the centre, so it covers the same point once it has been
    // gathered.
    button.AddComponent<BoxCollider2D>().SetSize({2, 2});
    EXPECT_FALSE(area.HitTest(CENTER + Vector2(48, 0)));  // the list was gathered at the first test
    area.IsDirty = true;
    EXPECT_TRUE(area.HitTest(CENTER + Vector2(48, 0)));
}
