#include "view/desktop_controls.hpp"

#include <string>

#include "frame/level_step.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/display/display.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {
namespace {
const engine::option_registration k_desktop_option(
    "--desktop-controls", false, "play with keyboard, mouse and gamepad instead of the touch layout");

void use_desktop_input_everywhere() {
  for (auto* cam : engine::world::instance().find_objects_of_type<gameplay_camera>(true)) cam->b_useMobile = false;
}

// Gameplay scenes added later may bring their own endoscope; the scene manager keeps its
// listeners for the whole run, so this is registered once.
void follow_scene_loads() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::scene_manager::add_loaded_listener([](const std::string&) {
    if (desktop_controls::enabled_by_launch()) use_desktop_input_everywhere();
  });
}
}  // namespace

bool desktop_controls::enabled_by_launch() { return engine::current_launch().has("--desktop-controls"); }

void desktop_controls::awake() {
  m_active = enabled_by_launch();
  if (!m_active) return;
  s_active = this;
  follow_scene_loads();
  use_desktop_input_everywhere();
  if (m_touch_layout) m_touch_layout->set_active(false);
  capture_mouse(true);
}

void desktop_controls::capture_mouse(bool capture) {
  m_mouse_captured = capture;
  engine::display::set_cursor_visible(!capture);
  engine::display::set_relative_mouse(capture);
}

void desktop_controls::update() {
  if (!m_active) return;
  // The pause menu's items can be clicked.
  auto* lc = level_step::get();
  const bool paused = lc && lc->game_state() == level_step::c_pause_state;
  if (paused == m_mouse_captured) capture_mouse(!paused);
}

void desktop_controls::on_destroy() {
  if (!m_active) return;
  if (s_active == this) s_active = nullptr;
  // The next scene may be a menu that wants the pointer back.
  capture_mouse(false);
}

}  // namespace pellimor
