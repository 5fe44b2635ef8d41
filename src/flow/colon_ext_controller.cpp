/*
 * Plays a timed camera move and then loads the main menu. awake finds the camera, music and sound
 * components and puts the camera at its starting depth; start stamps the time that update measures
 * from. While approaching, update derives both camera depth and splat volume from one progress
 * value. A finished move or a skip leads to the same ending, which reuses the time stamp for its
 * own wait. The lookups may find nothing, so their results are checked before use.
 */
#include "flow/colon_ext_controller.hpp"

#include "audio/colon_ext_blood_splat_soundfx.hpp"
#include "frame/help_lib.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/raw_image.hpp"
#include "settings/dither_effect.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {
namespace {

const engine::registration<colon_ext_controller> k_colon_ext_controller("colon_ext_controller");

}  // namespace

void colon_ext_controller::awake() {
  engine::camera* cam = help_lib::find_component<engine::camera>("/3d_camera");
  if (engine::scene_object* o = engine::world::instance().find("/3d_camera")) m_camera_transform = &o->transform();
  m_music = help_lib::find_component<engine::audio_source>("/music");
  m_soundfx = help_lib::find_object<colon_ext_blood_splat_soundfx>();
  // Only z is replaced, here and during the move, so the x and y set in the scene are kept.
  if (m_camera_transform) {
    engine::vec3 p = m_camera_transform->position();
    p.z = c_cam_start_position_z;
    m_camera_transform->set_position(p);
  }
  engine::display::set_vsync(game_options::s_vsync);
  if (m_music) m_music->set_volume(help_lib::get_music_volume());
  help_lib::resize_3d_render_texture(cam, help_lib::find_object<engine::ui::raw_image>());
}

void colon_ext_controller::start() {
  m_start_time = engine::time::now();
  m_cam_move_state = c_state_approaching;
  if (dither_effect* dither = help_lib::get_dither_effect()) dither->set_enabled(true);
}

bool colon_ext_controller::skip_requested() {
  namespace in = engine::input;
  using in::key;
  using in::pad_button;
  if (in::mouse_present() && (in::get_mouse_button_down(0) || in::get_mouse_button_down(1))) return true;
  if (in::keyboard_present() && (in::get_key_down(key::enter) || in::get_key_down(key::space) ||
                                 in::get_key_down(key::escape)))
    return true;
  if (in::gamepad_connected() &&
      (in::gamepad_button_down(pad_button::south) || in::gamepad_button_down(pad_button::west) ||
       in::gamepad_button_down(pad_button::north) || in::gamepad_button_down(pad_button::east)))
    return true;
  return in::touch_present() && in::pointer_pressed();
}

void colon_ext_controller::update() {
  const float now = engine::time::now();
  if (m_cam_move_state == c_state_ending) {
    if (now - m_start_time > c_end_time_seconds) {
      // Disabled before the load is requested, so that a further update cannot request it again.
      set_enabled(false);
      engine::scene_manager::load_scene("main_menu_scene");
    }
    return;
  }
  // Read after the ending branch has returned, so a press during the ending does not shorten its
  // wait.
  const bool skip = skip_requested();
  const float t = engine::math::clamp01((now - m_start_time) / c_cam_move_time_seconds);
  if (!skip) {
    if (m_camera_transform) {
      engine::vec3 p = m_camera_transform->position();
      // Computed from the elapsed time rather than added up per frame, so the frame rate does not
      // change the path. Halfway, at 23.55 s, t is 0.5 and z is -2.25.
      p.z = c_cam_start_position_z + (c_cam_end_position_z - c_cam_start_position_z) * t;
      m_camera_transform->set_position(p);
    }
    if (m_soundfx) m_soundfx->m_volume_mult = t;
    // Below 1 the approach goes on next frame. At 1, or on a skip, control falls through to the
    // ending; a skip lifts the camera from wherever it has got to.
    if (!engine::math::approximately(t, 1.0f)) return;
  }
  if (m_soundfx) m_soundfx->set_enabled(false);
  if (m_music) m_music->stop();
  if (m_camera_transform)
    m_camera_transform->set_position(m_camera_transform->position() + m_camera_transform->up() * c_cam_lift);
  // From here on the stamp marks the start of the ending, which the first branch of update
  // measures against.
  m_start_time = now;
  m_cam_move_state = c_state_ending;
}

}  // namespace pellimor
