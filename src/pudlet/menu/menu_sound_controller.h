/*
 * Gives the menu's two sounds a method each, so that callers reach them through the shared
 * instance without spelling the sound names.
 */
#pragma once

#include "foundation/audio/scene_sound_player.h"
#include "platform/scene/schema.h"

namespace Pudlet::Menu {

/// The menu's shared sounds.
class MenuSoundController final : public KavoAudio::SceneSoundPlayer<MenuSoundController> {
public:
    static void Describe(Engine::Schema<MenuSoundController>& schema) {}

    void Selected() { Play("Selected"); }
    void ButtonIn() { Play("Button In"); }
};

}  // namespace Pudlet::Menu
