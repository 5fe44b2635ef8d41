#include "instruments/crosshair_ui.hpp"

#include "frame/help_lib.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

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

void crosshair_ui::update() {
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
  if (m_graphic->get_color() != c) m_graphic->set_color(c);
  const float s = a == answer::working ? c_working_scale : 1.0f;
  auto& t = m_graphic->transform();
  if (t.local_scale().x != s) t.set_local_scale(engine::vec3(s, s, 1.0f));
}

}  // namespace pellimor
