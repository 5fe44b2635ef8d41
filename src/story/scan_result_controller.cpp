/*
 * Scales and turns one model at a time out of a table indexed by kind. The start pass fills the
 * table and switches the controller's own object off. prepare_scan_result then picks the entry and
 * restarts the clock from which update works out the size each frame. Both copy the endoscope's
 * render target.
 */
#include "story/scan_result_controller.hpp"

#include "frame/help_lib.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "story/scan_result.hpp"

namespace pellimor {

void scan_result_controller::start() {
  auto found = engine::world::instance().find_objects_of_type<scan_result>(true);
  m_scan_results.assign(found.size(), nullptr);
  // Reads the kind that scan_result::awake stored, so those awakes must have run. A kind outside
  // the table gets no slot: five models found give slots 0 to 4. Of two models of one kind the
  // later one wins.
  for (auto* r : found) {
    const int kind = static_cast<int>(r->m_thing_type);
    if (kind >= 0 && kind < static_cast<int>(m_scan_results.size()))
      m_scan_results[static_cast<std::size_t>(kind)] = r;
  }
  m_endoscope = help_lib::find_component<engine::camera>("/3d_camera");
  game_object().set_active(false);
}

void scan_result_controller::prepare_scan_result(int _scan_result) {
  m_active_index = _scan_result;
  for (std::size_t i = 0; i < m_scan_results.size(); ++i) {
    scan_result* r = m_scan_results[i];
    if (!r) continue;
    r->m_go->set_active(static_cast<int>(i) == _scan_result);
    // Zeroed here so that no model shows at its previous size before the next update.
    r->m_tr->set_local_scale(engine::vec3(0.0f));
  }
  m_scale_start_time = engine::time::now();
  follow_endoscope_target();
}

void scan_result_controller::update() {
  follow_endoscope_target();
  if (m_active_index < 0 || m_active_index >= static_cast<int>(m_scan_results.size())) return;
  scan_result* r = m_scan_results[static_cast<std::size_t>(m_active_index)];
  if (!r) return;
  // 0.1 s after the start t is 0.25, so a model authored at scale 2 is drawn at 0.5.
  const float t = engine::math::clamp01((engine::time::now() - m_scale_start_time) / c_grow_time);
  r->m_tr->set_local_scale(t * r->m_starting_scale);
  r->m_tr->rotate(engine::math::up, c_turn_rate * engine::time::delta(), engine::space::world);
}

void scan_result_controller::on_disable() {
  for (auto* r : m_scan_results)
    if (r) r->m_go->set_active(false);
}

void scan_result_controller::follow_endoscope_target() {
  if (m_camera && m_endoscope) m_camera->m_target_texture = m_endoscope->m_target_texture;
}

}  // namespace pellimor
