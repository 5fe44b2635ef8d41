/*
 * Applies the vsync option, fits the 2D picture's render target once at the start, and then only
 * watches for the quit key.
 */
#include "menus/text_display.hpp"

#include "frame/help_lib.hpp"
#include "menus/scene_effects.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/raw_image.hpp"
#include "settings/game_options.hpp"

namespace pellimor {

void text_display::awake() {
  engine::display::set_target_frame_rate(-1);
  engine::display::set_vsync(game_options::s_vsync);
}

void text_display::start() {
  // The null 3D pair makes the resize skip that target.
  scene_effects::resize_render_targets(nullptr, nullptr, help_lib::find_component<engine::camera>("/2d_camera"),
                                         help_lib::find_component<engine::ui::raw_image>("/render_canvas/2d_raw_image"));
}

void text_display::update() {
  // The keyboard check comes first, so no key is queried when none is present.
  if (engine::input::keyboard_present() && engine::input::get_key_down(engine::input::key::escape))
    engine::display::quit();
}

}  // namespace pellimor
