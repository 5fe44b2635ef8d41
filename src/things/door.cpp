/*
 * Turns one trigger call into a timed swing. on_triggered() starts the creak and notes the time,
 * and update() works out the hinge rotation from the time elapsed until the end is reached, then
 * changes the layer and the box. Riding the wall is separate: fixed_update() moves the whole body,
 * swinging or not.
 */
#include "things/door.hpp"

#include "colon/colon_displacement.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

void door::awake() {
  thing::awake();
  m_audio = get_component<engine::audio_source>();
  m_door_tr = transform().find("door_loc");
}

void door::start() {
  thing::start();
  m_animate_door = false;
  m_clip_length = m_audio ? m_audio->clip_length() : 0.0f;
  if (m_door_tr) m_door_tr->set_local_rotation(engine::math::identity);
}

// The pulsation is added to the rest position, not to the current one, so the offsets never pile
// up into drift.
void door::fixed_update() {
  if (m_rigidbody)
    m_rigidbody->set_position(m_start_position +
                              colon_displacement::pulsation(m_start_position, engine::time::now()));
}

void door::on_triggered() {
  if (m_audio) {
    m_audio->set_volume(help_lib::get_sound_volume());
    m_audio->play();
  }
  // The rotation follows from this time alone, so another call starts the swing again from shut.
  m_start_time = engine::time::now();
  m_animate_door = true;
}

void door::update() {
  if (!m_animate_door) return;
  // A door without a creak opens at once.
  const float t = m_clip_length > 0.0f
                      ? engine::math::clamp01((engine::time::now() - m_start_time) / m_clip_length)
                      : 1.0f;
  const engine::quat open = engine::math::angle_axis(c_open_angle, engine::math::up);
  // With a creak of 2 s, t is 0.25 half a second after the trigger and 1 after 2 s.
  if (m_door_tr) m_door_tr->set_local_rotation(engine::math::lerp(engine::math::identity, open, t));
  // The clamp above holds t at 1 however far a late frame overshoots, so this end is reached, with
  // the hinge already set fully open.
  if (engine::math::approximately(t, 1.0f)) {
    game_object().set_layer(physics_layers::default_layer());
    if (!m_collider.empty())
      if (auto* box = dynamic_cast<engine::box_collider*>(m_collider.front())) box->set_size(engine::vec3(1, 1, 0.1f));
    m_animate_door = false;
  }
}

}  // namespace pellimor
