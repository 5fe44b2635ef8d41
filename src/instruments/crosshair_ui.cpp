/*
 * Moves and tints the crosshair graphic. The instrument sets a target point and an answer; update
 * glides the graphic towards the point and ends the refusal flash, while apply turns the stored
 * state into a colour and a size. Showing the crosshair is left to others, as start switches the
 * object off.
 */
#include "instruments/crosshair_ui.hpp"

#include <cmath>

#include "frame/help_lib.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {

void crosshair_ui::awake() {
  generic_singleton<crosshair_ui>::awake();
  m_graphic = game_object().get_component_in_children<engine::ui::graphic>(true);
  m_in_range = engine::color(1, 1, 1, 1);
  m_out_range = engine::color(1, 1, 1, 0.25f);
}

void crosshair_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void crosshair_ui::show_at(const engine::vec3& world_point) {
  auto* view = gameplay_camera::get();
  auto* cam = view ? view->m_camera : nullptr;
  if (!cam) return show_at_centre();
  const engine::vec4 v = cam->view_matrix() * engine::vec4(world_point, 1.0f);
  const engine::vec4 c = cam->projection_matrix() * v;
  // A point behind the camera would come out mirrored after the division by w, and a w near zero
  // would throw it far off the canvas.
  if (v.z <= 0.0f || c.w <= 1e-6f) return show_at_centre();
  // The canvas matches its height; the 3D view has the window's shape.
  const engine::vec2 size(c_canvas_height * cam->aspect(), c_canvas_height);
  // The division gives -1..1 across the view, and half the canvas size turns that into units from
  // the centre. At an aspect of 16:9 the canvas is 1024 by 576, so 0.5 across becomes 256 units
  // right.
  m_target = engine::vec2(c.x / c.w, c.y / c.w) * 0.5f * size;
}

void crosshair_ui::show_at_centre() { m_target = engine::vec2(0.0f); }

void crosshair_ui::update() {
  if (m_graphic) {
    if (auto* rt = m_graphic->game_object().get_component<engine::ui::rect_transform>()) {
      const engine::vec2 at = rt->anchored_position();
      if (at != m_target) {
        // The exponential makes the glide independent of the frame rate: a 1/30 s frame covers
        // about 63% of the way, and so do two 1/60 s frames of about 39% each.
        const float k = 1.0f - std::exp(-c_follow_rate * engine::time::delta());
        engine::vec2 next = at + (m_target - at) * k;
        // The glide alone would only creep closer, so the last half unit is jumped and the
        // position stops being written.
        if (glm::length(m_target - next) < 0.5f) next = m_target;
        rt->set_anchored_position(next);
      }
    }
  }
  // The flash ends by itself, even while the instrument leaves the crosshair alone.
  if (m_refused_until >= 0.0f && engine::time::now() >= m_refused_until) {
    m_refused_until = -1.0f;
    apply();
  }
}

void crosshair_ui::set_colour(bool _on_hit, answer _answer) {
  m_on_hit = _on_hit;
  m_answer = _answer;
  apply();
}

void crosshair_ui::refuse() {
  // A second refusal during a flash restarts its time. Calls to set_colour meanwhile are stored
  // and show once it ends.
  m_refused_until = engine::time::now() + c_refused_time;
  apply();
}

crosshair_ui::answer crosshair_ui::shown() const {
  if (engine::time::now() < m_refused_until) return answer::refused;
  return m_answer;
}

void crosshair_ui::apply() {
  if (!m_graphic) return;
  const answer a = shown();
  const engine::color& c = a == answer::refused   ? m_refused
                           : a == answer::working ? m_working
                           : m_on_hit             ? m_in_range
                                                  : m_out_range;
  // The instrument calls this every frame, so the colour and the scale are written only when they
  // change.
  if (m_graphic->get_color() != c) m_graphic->set_color(c);
  const float s = a == answer::working ? c_working_scale : 1.0f;
  auto& t = m_graphic->transform();
  if (t.local_scale().x != s) t.set_local_scale(engine::vec3(s, s, 1.0f));
}

}  // namespace pellimor
