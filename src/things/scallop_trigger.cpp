#include "things/scallop_trigger.hpp"

#include "audio/audio_controller.hpp"
#include "platform/core/time.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/thing.hpp"

namespace pellimor {

void scallop_trigger::awake() {
  m_state = c_closed;
  m_audio_controller = get_component<audio_controller>();
}

void scallop_trigger::start() {
  if (m_scallop_tr) {
    m_start_rot = m_scallop_tr->rotation();
    m_pivot = m_scallop_tr->position();
  }
  if (m_target_tr) m_target_rot = m_target_tr->rotation();
  // From its rest position, not from where the breathing wall has just put it: the lid carries
  // the rest position, and the thing adds the breathing itself.
  if (m_scallop_top) m_top_offset = engine::math::inverse(m_start_rot) * (m_scallop_top->m_start_position - m_pivot);
}

void scallop_trigger::on_trigger_enter(engine::collider&) {
  if (m_state != c_closed) return;
  m_state = c_opening;
  m_start_time = engine::time::now();
  if (m_audio_controller) m_audio_controller->play(0.0f);
  if (m_pearl_particles) m_pearl_particles->play();
}

void scallop_trigger::fixed_update() {
  if (m_state != c_opening) return;
  const float t = engine::math::clamp01((engine::time::now() - m_start_time) / c_open_time);
  const engine::quat rot = engine::math::lerp(m_start_rot, m_target_rot, t);
  if (m_scallop_tr) m_scallop_tr->set_rotation(rot);
  // Once washed off the lid it goes its own way.
  if (m_scallop_top && !m_scallop_top->m_is_plucked && !m_scallop_top->m_is_flushing)
    m_scallop_top->m_start_position = m_pivot + rot * m_top_offset;
  if (engine::math::approximately(t, 1.0f)) m_state = c_open;
}

}  // namespace pellimor
