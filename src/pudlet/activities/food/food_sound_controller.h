#pragma once

#include "pudlet/activity/activity_sound_controller.h"

namespace Pudlet::Food {

/// The food scene's one sound player: one operation per sound of its sound set.
class FoodSoundController final : public Activity::ActivitySoundController {
public:
    static void Describe(Engine::Schema<FoodSoundController>& schema);

    /// The scene's enabled sound controller, when it is the food's.
    static FoodSoundController* Instance();

    void GrabBlob();
    void GrabTowel();
    void SplatOnFace();
    void TowelCrumple();
    void BowlSlideIn();
    /// Only when "BowlsOut" is not already playing, so the three bowls of a set make one sound.
    void BowlSlideOut();
    void FaceSparklyClean();
    void FoodHitBowl();
    /// Silent: a blob that leaves the screen goes without a sound.
    void BlobOutOfBounds() {}
    /// Silent: each wiped splat is quiet; the clean face sparkles instead.
    void CleanedFaceSplat() {}
};

}  // namespace Pudlet::Food
