/*
 * Runs the logo scene as a two-state timer. awake applies the window options and hides the logo,
 * start stamps the clock, and update raises the alpha, waits, then loads the next scene. Both
 * states measure from m_start_time, which is stamped again at the switch between them.
 */
#include "flow/startup_controller.hpp"

#include <utility>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/graphic.hpp"
#include "settings/game_options.hpp"

namespace pellimor {
namespace {

const engine::registration<startup_controller> k_startup_controller("startup_controller");

// The walk goes on after a match, so the test on found makes the first match win; null when no
// object has the name.
engine::scene_object* find_named(const std::string& name) {
  engine::scene_object* found = nullptr;
  engine::world::instance().for_each_object(
      [&](engine::scene_object& o) {
        if (!found && o.name() == name) found = &o;
      },
      true);
  return found;
}

}  // namespace

void startup_controller::awake() {
  engine::display::set_cursor_locked(true);
  engine::display::set_cursor_visible(false);
  if (game_options::s_windowed == 1) {
    engine::display::set_resolution(game_options::s_window_width, game_options::s_window_height,
                                    engine::display::window_mode::windowed);
  } else {
    const auto r = engine::display::current_resolution();
    engine::display::set_resolution(r.width, r.height, engine::display::window_mode::fullscreen_window);
  }
  engine::display::set_vsync(game_options::s_vsync);
  // Without a logo m_logo stays null and nothing is drawn, but the timer still runs and the next
  // scene still loads.
  if (engine::scene_object* o = find_named("logo")) m_logo = o->get_component<engine::ui::graphic>();
  set_logo_colour(1, 1, 1, 0);
}

void startup_controller::start() {
  m_start_time = engine::time::now();
  m_state = c_state_fading_in;
}

void startup_controller::update() {
  const float now = engine::time::now();
  if (m_state == c_state_fading_in) {
    // At 0.75 s this gives 0.75 / 1.5 = 0.5. The clamp stops a long frame from overshooting 1,
    // which the test below relies on.
    const float alpha = engine::math::clamp01((now - m_start_time) / c_fade_in_time_seconds);
    set_logo_colour(1, 1, 1, alpha);
    if (engine::math::approximately(alpha, 1.0f)) {
      m_state = c_state_holding;
      m_start_time = now;
    }
    return;
  }
  const float t = engine::math::clamp01((now - m_start_time) / c_end_delay_time_seconds);
  if (engine::math::approximately(t, 1.0f)) {
    // Switched off before the load, so that later frames do not request the scene again.
    set_enabled(false);
    set_logo_colour(0, 0, 0, 1);
    engine::scene_manager::load_scene("colon_ext_scene");
  }
}

void startup_controller::set_logo_colour(float r, float g, float b, float a) {
  if (!m_logo) return;
  m_logo->set_color({r, g, b, a});
  // Captions under the logo keep their own tint and follow its alpha (and its final black).
  for (auto* child : m_logo->game_object().get_components_in_children<engine::ui::graphic>(true)) {
    if (child == m_logo) continue;
    // The tint is stored on first sight and every later call scales that stored value: a caption
    // of alpha 0.8 under a logo at 0.5 shows 0.4. Scaling the current colour instead would leave
    // captions at zero after awake's first call.
    const auto base = m_child_colours.try_emplace(child, child->get_color()).first->second;
    child->set_color({base.r * r, base.g * g, base.b * b, base.a * a});
  }
}

}  // namespace pellimor
