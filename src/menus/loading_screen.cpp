/*
 * Prepares the cameras and their render images, then waits on game time before handing over to the
 * next scene. awake finds the objects by fixed paths, start sets up the fade and the hidden
 * caption, and update compares the elapsed time with the two delays.
 */
#include "menus/loading_screen.hpp"

#include "audio/colon_ext_blood_splat_soundfx.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/menu_strings.hpp"
#include "menus/scene_effects.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/text.hpp"
#include "settings/game_options.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {

void loading_screen::awake() {
  m_loading = help_lib::find_component<engine::ui::text>("/2d_canvas/loading");
  m_cam_3d = help_lib::find_component<engine::camera>("/3d_camera");
  m_cam_2d = help_lib::find_component<engine::camera>("/2d_camera");
  m_raw_image_3d = help_lib::find_component<engine::ui::raw_image>("/render_canvas/3d_raw_image");
  m_raw_image_2d = help_lib::find_component<engine::ui::raw_image>("/render_canvas/2d_raw_image");
  engine::display::set_target_frame_rate(-1);
  engine::display::set_vsync(game_options::s_vsync);
  // Each call handles one camera and its image and passes null for the other pair.
  scene_effects::resize_render_targets(m_cam_3d, m_raw_image_3d, nullptr, nullptr);
  scene_effects::resize_render_targets(nullptr, nullptr, m_cam_2d, m_raw_image_2d);
}

void loading_screen::start() {
  scene_effects::apply_dithering(true);
  // Set here so that the overlay has its duration before its first update.
  if (auto* fade = fade_from_black_graphic::get()) fade->m_fade_time = c_fade_in_time;
  if (auto* splats = engine::world::instance().find_object_of_type<colon_ext_blood_splat_soundfx>())
    splats->m_volume_mult = 0.5f;
  if (m_loading) {
    // The text is filled in while the caption is still to be hidden, so it is ready when update
    // shows it.
    if (language_strings* lang = language_strings::get())
      menu_strings::set(m_loading, lang->m_loading, 0);
    m_loading->game_object().set_active(false);
  }
  m_start_time = engine::time::now();
}

void loading_screen::update() {
  const float elapsed = engine::time::now() - m_start_time;
  // The active check makes this a single switch-on; a missing caption does not hold up the load
  // below.
  if (elapsed > c_caption_delay && m_loading && !m_loading->game_object().active_self())
    m_loading->game_object().set_active(true);
  if (elapsed > c_duration) {
    // Disabled first, so that update does not request the load again if more frames pass before
    // the scene changes.
    set_enabled(false);
    engine::scene_manager::load_scene(help_lib::get_level_sequence().scene);
  }
}

}  // namespace pellimor
