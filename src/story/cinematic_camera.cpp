/*
 * Moves a camera along one shot: set_next_camera_move stores the poses, start_camera_move notes
 * the time and jumps to the start pose, and on_update turns the elapsed time into a fraction and
 * applies the blended pose. Set and start belong together before the next on_update, which reads
 * the poses and the start time as one. Each frame is computed afresh from the stored values, so
 * rounding does not build up.
 */
#include "story/cinematic_camera.hpp"

#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void cinematic_camera::awake() {
  m_cam = get_component<engine::camera>();
  m_cam_transform = &transform();
  m_duration = 1.0f;
}

void cinematic_camera::set_next_camera_move(const camera_move_data& a) {
  m_position_a = a.position_a;
  m_rotation_a = a.rotation_a;
  m_fov_a = a.fov_a;
  m_position_b = a.position_b;
  m_rotation_b = a.rotation_b;
  m_fov_b = a.fov_b;
  m_duration = a.duration;
}

void cinematic_camera::start_camera_move() {
  m_start_time = engine::time::now();
  // The stored rotation comes straight from the move and may not have unit length; blend_rotation
  // does its own normalising.
  if (m_cam_transform) m_cam_transform->set_position_and_rotation(m_position_a, glm::normalize(m_rotation_a));
  if (m_cam) m_cam->m_field_of_view = m_fov_a;
}

void cinematic_camera::reset_start_time() { m_start_time = engine::time::now(); }

float cinematic_camera::progress() const {
  // A script's move of no length has nothing to glide through.
  if (!(m_duration > 0.0f)) return 1.0f;
  // With a start at 10 s and a duration of 4 s, the time 11 gives 0.25, and 14 or later gives 1,
  // which holds the end pose.
  return engine::math::clamp01((engine::time::now() - m_start_time) / m_duration);
}

engine::quat cinematic_camera::blend_rotation(const engine::quat& a, const engine::quat& b, float t) {
  // Deliberately not the shorter-arc blend: the scripts are authored for this one.
  const engine::vec4 va(a.x, a.y, a.z, a.w), vb(b.x, b.y, b.z, b.w);
  // A quaternion and its negative are the same orientation, but the signs are not aligned here, so
  // negating one in a script changes the path taken.
  engine::vec4 v = va + (vb - va) * t;
  const float len = glm::length(v);
  // Opposite quaternions cancel out halfway, at t = 0.5; returning b avoids a division by zero.
  if (len < 1e-6f) return b;
  v /= len;
  return engine::quat(v.w, v.x, v.y, v.z);
}

void cinematic_camera::on_update() {
  const float t = progress();
  const engine::vec3 p = m_position_a + (m_position_b - m_position_a) * t;
  const engine::quat q = blend_rotation(m_rotation_a, m_rotation_b, t);
  if (m_cam_transform) m_cam_transform->set_position_and_rotation(p, q);
  if (m_cam) m_cam->m_field_of_view = m_fov_a + (m_fov_b - m_fov_a) * t;
}

}  // namespace pellimor
