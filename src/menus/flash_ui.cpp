/*
 * Ties the flash canvas to the 3D camera, enables its canvas components and then hides the object.
 */
#include "menus/flash_ui.hpp"

#include "frame/help_lib.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void flash_ui::start() {
  help_lib::insert_3d_camera_into_canvas(game_object());
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

}  // namespace pellimor
