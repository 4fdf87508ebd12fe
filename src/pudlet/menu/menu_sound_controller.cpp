/*
 * Registers the menu's sound player under its full type name.
 */
#include "pudlet/menu/menu_sound_controller.h"

namespace Pudlet::Menu {

ENGINE_REGISTER(MenuSoundController, "Pudlet.Menu.MenuSoundController");

}  // namespace Pudlet::Menu
