#include "view/gameplay_camera.hpp"

#include "frame/help_lib.hpp"
#include "frame/player_command.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

void gameplay_camera::awake() {
  generic_singleton<gameplay_camera>::awake();
  m_ctransform = &transform();
  m_rigidbody = get_component<engine::rigid_body>();
  m_camera = get_component<engine::camera>();
}

void gameplay_camera::start() {
  m_rotation = engine::vec2(0.0f);
  m_start_rotation = m_ctransform->local_rotation();
}

void gameplay_camera::on_update() {
  // The frame's command reads the touch layout or the devices, as b_useMobile says.
  const player_command& command = player_command::current();
  m_movementInput = command.move;
  compute_rotation(command.look);
  // One step budget for all three axes: a full reversal of one axis takes a second.
  m_movement = engine::math::move_towards(m_movement, m_movementInput, c_smoothing_rate * engine::time::delta());
}

void gameplay_camera::compute_rotation(engine::vec2 axis_input) {
  const float s = help_lib::get_look_sensitivity();
  const float ix = static_cast<float>(help_lib::get_invert_x());
  const float iy = static_cast<float>(help_lib::get_invert_y());
  const float r1 = engine::random::range(-c_jitter_range, c_jitter_range);
  m_rotation.x += axis_input.x * s * ix + r1 * m_jitter_weight;
  const float r2 = engine::random::range(-c_jitter_range, c_jitter_range);
  m_rotation.y += axis_input.y * s * iy + r2 * m_jitter_weight;
  m_rotation.y = clamp_angle(m_rotation.y, -c_pitch_limit, c_pitch_limit);
  const engine::quat yaw = engine::math::angle_axis(m_rotation.x, engine::vec3(0, 1, 0));
  const engine::quat pitch = engine::math::angle_axis(m_rotation.y, engine::vec3(-1, 0, 0));
  m_ctransform->set_rotation(m_start_rotation * yaw * pitch);
}

float gameplay_camera::clamp_angle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::math::clamp(angle, min, max);
}

void gameplay_camera::on_fixed_update() {
  const engine::vec3 desired = m_ctransform->transform_vector(m_movement * c_speed);
  m_rigidbody->add_force(desired - m_rigidbody->velocity(), engine::force_mode::velocity_change);
}

gameplay_camera::ray gameplay_camera::get_ray_from_cam_centre() const {
  ray r;
  r.origin = m_rigidbody->position();
  const engine::vec3 f = m_ctransform->forward();
  const float len = glm::length(f);
  r.direction = len > 0.00001f ? f / len : engine::vec3(0.0f);
  return r;
}

void gameplay_camera::place_at(const engine::vec3& position, const engine::quat& rotation) {
  m_ctransform->set_position(position);
  m_ctransform->set_rotation(rotation);
  m_rigidbody->set_position(position);
  m_rigidbody->set_rotation(rotation);
  m_rigidbody->set_velocity(engine::vec3(0.0f));
  m_movement = engine::vec3(0.0f);
  m_rotation = engine::vec2(0.0f);
  m_start_rotation = m_ctransform->local_rotation();
}

}  // namespace pellimor
