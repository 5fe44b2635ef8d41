/*
 * Works on two clocks. re_aim() stores a target rotation at random intervals, and fixed_update()
 * draws the rigid body towards it at every physics step. The target stays in force when the camera
 * leaves, so the eye still finishes its last turn.
 */
#include "things/eye_rotation_controller.hpp"

#include <algorithm>

#include "frame/help_lib.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {

void eye_rotation_controller::start() {
  m_rb = get_component<engine::rigid_body>();
  m_timer = engine::random::range(c_min_interval, c_max_interval);
}

void eye_rotation_controller::re_aim() {
  const gameplay_camera* cam = gameplay_camera::get();
  if (!cam || !cam->m_rigidbody) return;
  const engine::vec3 eye = m_rb->position();
  const engine::vec3 to_camera = cam->m_rigidbody->position() - eye;
  const float d = glm::length(to_camera);
  if (d >= c_sight) return;
  // The nearer the camera, the more the eye rolls about.
  const engine::vec3 n = engine::math::normalized(to_camera);
  const engine::vec3 r = engine::random::unit_vector();
  // The wobble's weight is 0 at 15 units, 0.5 at 7.5 and close to 1 right at the eye.
  const engine::quat look = engine::math::look_rotation(n + (1.0f - d / c_sight) * r);
  // Distance caps the share of the turn: at 3 units it is at most 0.2, whatever the draw.
  const float k = std::min(d / c_sight, engine::random::range(c_min_share, c_max_share));
  m_target_rot = engine::math::lerp(m_rb->rotation(), look, k);
}

void eye_rotation_controller::fixed_update() {
  if (!m_rb) return;
  m_timer -= engine::time::fixed_delta();
  if (m_timer <= 0.0f) {
    // Drawn again even if re_aim() then gives up, so an eye without a camera in sight looks again
    // after another interval.
    m_timer = engine::random::range(c_min_interval, c_max_interval);
    re_aim();
  }
  // All zeros is not a rotation, so the body is left alone until a first aim exists.
  const bool aimed = m_target_rot.w != 0.0f || m_target_rot.x != 0.0f || m_target_rot.y != 0.0f || m_target_rot.z != 0.0f;
  if (aimed)
    m_rb->set_rotation(engine::math::lerp(m_rb->rotation(), m_target_rot, engine::time::fixed_delta() * c_ease_rate));
}

}  // namespace pellimor
