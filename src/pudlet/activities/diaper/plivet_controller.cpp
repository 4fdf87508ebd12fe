/*
 * Slides the robot between two fixed points, with one eased value driving both position and tilt.
 * BringInCleanDiaper waits for the slide, so its caller resumes on arrival, whereas SlideOut
 * starts the slide as a routine of its own and returns at once. Both set the diaper's visibility
 * and the hand mesh before the movement begins.
 */
#include "pudlet/activities/diaper/plivet_controller.h"

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_sound_controller.h"
#include "pudlet/activities/diaper/timer_start.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(PlivetController, "Pudlet.Diaper.PlivetController");

void PlivetController::Describe(Engine::Schema<PlivetController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("PlivetMeshFilter", &PlivetController::PlivetMeshFilter);
    schema.Field("PlivetClosedHand", &PlivetController::PlivetClosedHand);
    schema.Field("PlivetOpenHand", &PlivetController::PlivetOpenHand);
    schema.Field("From", &PlivetController::From);
    schema.Field("To", &PlivetController::To);
    schema.Field("CleanDiaper", &PlivetController::CleanDiaper);
}

void PlivetController::ShowHand(const std::shared_ptr<Engine::Mesh>& hand) {
    // Without a mesh for the requested hand, the previous one stays visible.
    if (PlivetMeshFilter && hand)
        PlivetMeshFilter->SetMesh(hand);
}

Engine::Routine PlivetController::BringInCleanDiaper() {
    if (CleanDiaper)
        CleanDiaper->SetActive(true);
    ShowHand(PlivetClosedHand);
    co_await SlideAsync(true);
}

void PlivetController::SlideOut() {
    if (CleanDiaper)
        CleanDiaper->SetActive(false);
    ShowHand(PlivetOpenHand);
    StartRoutine(SlideAsync(false), "SlideAsync");
}

Engine::Routine PlivetController::SlideAsync(bool slideIn) {
    if (slideIn)
        DiaperSoundController::Instance()->PlivetIn();
    else
        DiaperSoundController::Instance()->PlivetOut();
    // Both ends are read once, before the robot is moved, because a missing From or To falls back
    // to its own position at that moment. With neither set it tilts in place.
    Engine::Vector3 out = From ? From->Position() : GetNode().Position();
    Engine::Vector3 in = To ? To->Position() : GetNode().Position();
    GetNode().SetPosition(out);
    float timer = TIMER_START;
    while (timer <= SLIDE_TIME) {
        // The timer serves directly as the easing parameter, which holds because SLIDE_TIME is 1;
        // any other duration needs a division by it. At 0.5 s the robot is halfway, tilted by 4.2
        // degrees.
        float a = slideIn ? KavoEasing::Sine::EaseInOut(0, 1, timer) : KavoEasing::Sine::EaseInOut(1, 0, timer);
        GetNode().SetPosition(glm::mix(out, in, a));
        GetNode().SetLocalEulerAngles({0, 0, Engine::Math::Lerp(0, SLIDE_TILT, a)});
        timer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
}

}  // namespace Pudlet::Diaper
