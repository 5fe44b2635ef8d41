/*
 * Turns the time since the object was last enabled into the glare's colour, frame by frame. start
 * prepares the canvas and hides the object, so each later activation restarts the flash through
 * on_enable.
 */
#include "menus/flash_ui.hpp"

#include "frame/help_lib.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace pellimor {

void flash_ui::awake() {
  generic_singleton<flash_ui>::awake();
  m_glare = game_object().get_component_in_children<engine::ui::graphic>(true);
  if (m_glare) m_white = m_glare->get_color();
}

void flash_ui::start() {
  help_lib::insert_3d_camera_into_canvas(game_object());
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void flash_ui::on_enable() {
  m_shown_at = engine::time::now();
  if (m_glare) m_glare->set_color(m_white);
}

void flash_ui::update() {
  if (!m_glare) return;
  const float t = engine::time::now() - m_shown_at;
  // on_enable has already set the starting colour, so nothing is written during the white phase.
  if (t <= c_white_time) return;
  const float k = engine::math::clamp01((t - c_white_time) / c_fade_time);
  // White-hot, then the orange of the fire, fading as it cools.
  const engine::color orange(1.0f, 0.5f, 0.16f, 1.0f);
  // Reaches 1 at k = 0.4, so the glare is fully orange after 0.22 s of fading, with alpha at 0.6 *
  // 0.6 = 0.36 of its start.
  const float warm = engine::math::clamp01(k * 2.5f);
  engine::color c(m_white.r + (orange.r - m_white.r) * warm, m_white.g + (orange.g - m_white.g) * warm,
                  m_white.b + (orange.b - m_white.b) * warm, m_white.a * (1.0f - k) * (1.0f - k));
  m_glare->set_color(c);
  if (k >= 1.0f) game_object().set_active(false);
}

}  // namespace pellimor
