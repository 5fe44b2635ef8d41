/*
 * Moves and turns the endoscope camera through the colon. Each frame on_update takes the player's
 * command, or follow_hold's pull towards a held target, and turns it into a smoothed m_movement
 * and the angles in m_rotation. Each physics step on_fixed_update makes a velocity of m_movement,
 * which glide bends along walls. glide also records m_pushed_time and m_free_way, which steer
 * reads on later frames to turn the view. late_update lays the shake over the finished rotation,
 * so it has to follow on_update.
 */
#include "view/gameplay_camera.hpp"

#include "frame/physics_layers.hpp"
#include "frame/player_command.hpp"
#include <cmath>

#include "frame/help_lib.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "view/lumen.hpp"

namespace pellimor {

void gameplay_camera::awake() {
  generic_singleton<gameplay_camera>::awake();
  m_ctransform = &transform();
  m_rigidbody = get_component<engine::rigid_body>();
  m_camera = get_component<engine::camera>();
  if (auto* sphere = get_component<engine::sphere_collider>()) {
    const engine::vec3 sc = m_ctransform->lossy_scale();
    // The largest scale axis sets the radius: a 0.5 sphere scaled by (1, 2, 1) gives 1.
    m_body_radius = sphere->radius() * std::max(sc.x, std::max(sc.y, sc.z));
  }
}

void gameplay_camera::start() {
  m_rotation = engine::vec2(0.0f);
  m_start_rotation = m_ctransform->local_rotation();
}

void gameplay_camera::on_update() {
  // The frame's command reads the touch layout or the devices, as b_useMobile says.
  const player_command& command = player_command::current();
  if (holding()) {
    follow_hold();
  } else {
    m_movementInput = command.move;
    // steer tests the move input set just above and changes m_rotation, which compute_rotation
    // then applies, so the order matters.
    steer(command.look);
    compute_rotation(command.look);
  }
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
  // The axis is -x, so a positive pitch looks up, matching angles_towards.
  const engine::quat pitch = engine::math::angle_axis(m_rotation.y, engine::vec3(-1, 0, 0));
  m_ctransform->set_rotation(m_start_rotation * yaw * pitch);
  // Setting the rotation has wiped out the old shake; without this reset late_update would take it
  // off a second time.
  m_shake_applied = engine::quat(1, 0, 0, 0);
}

void gameplay_camera::hold_on(const engine::transform* target, float seconds, float distance) {
  m_hold_target = target;
  m_hold_left = target ? seconds : 0.0f;
  m_hold_distance = distance;
  m_steering = false;
}

void gameplay_camera::follow_hold() {
  m_hold_left -= engine::time::delta();
  const engine::vec3 to = m_hold_target->position() - m_ctransform->position();
  const float d = glm::length(to);
  m_movementInput = engine::vec3(0.0f);
  if (d > m_hold_distance && d > 1e-3f)
    m_movementInput = m_ctransform->inverse_transform_direction(to / d) * c_hold_approach;
  if (d > 1e-3f) {
    const engine::vec2 want = angles_towards(m_start_rotation, to / d);
    const float step = c_hold_turn_rate * engine::time::delta();
    m_rotation.x += engine::math::clamp(engine::math::delta_angle(m_rotation.x, want.x), -step, step);
    m_rotation.y += engine::math::clamp(engine::math::clamp(want.y, -c_pitch_limit, c_pitch_limit) - m_rotation.y, -step, step);
  }
  compute_rotation(engine::vec2(0.0f));
}

void gameplay_camera::shake(float degrees, float seconds) {
  // What is left of the running shake, falling evenly with time: 4 degrees over 2 seconds counts
  // as 2 after one second, so a new shake of 1.5 is ignored and one of 3 takes over.
  const float now = m_shake_time > 0.0f ? m_shake_degrees * m_shake_left / m_shake_time : 0.0f;
  if (degrees < now || seconds <= 0.0f) return;
  m_shake_degrees = degrees;
  m_shake_time = m_shake_left = seconds;
}

void gameplay_camera::late_update() {
  if (m_shake_left <= 0.0f && m_shake_applied == engine::quat(1, 0, 0, 0)) return;
  // The view without last frame's shake (unless the frame's look set it afresh).
  const engine::quat base = m_ctransform->rotation() * glm::inverse(m_shake_applied);
  m_shake_left = std::max(0.0f, m_shake_left - engine::time::delta());
  const float k = m_shake_time > 0.0f ? m_shake_left / m_shake_time : 0.0f;
  // Squared, so the shake dies away fast: 4 degrees at half time gives 4 * 0.25, up to 1 degree of
  // yaw and pitch either way and half that of roll. At zero the offset becomes the identity.
  const float a = m_shake_degrees * k * k;
  m_shake_applied = engine::math::angle_axis(engine::random::range(-a, a), engine::vec3(0, 1, 0)) *
                    engine::math::angle_axis(engine::random::range(-a, a), engine::vec3(1, 0, 0)) *
                    engine::math::angle_axis(engine::random::range(-a, a) * 0.5f, engine::vec3(0, 0, 1));
  m_ctransform->set_rotation(base * m_shake_applied);
}

float gameplay_camera::clamp_angle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::math::clamp(angle, min, max);
}

engine::vec2 gameplay_camera::angles_towards(const engine::quat& start_rotation, const engine::vec3& direction) {
  // Measured from the start rotation, as m_rotation is: a local direction of (1, 0, 1) gives yaw
  // 45 and pitch 0.
  const engine::vec3 local = engine::math::normalized(glm::inverse(start_rotation) * direction);
  return {std::atan2(local.x, local.z) * engine::math::rad2deg,
          std::asin(engine::math::clamp(local.y, -1.0f, 1.0f)) * engine::math::rad2deg};
}

void gameplay_camera::steer(const engine::vec2& look_input) {
  // The player's own look always wins; so does letting go of forward.
  if (look_input.x != 0.0f || look_input.y != 0.0f || m_movementInput.z <= 0.0f) {
    m_steering = false;
    return;
  }
  if (m_pushed_time >= c_steer_delay) m_steering = true;
  if (!m_steering) return;
  const engine::vec2 want = angles_towards(m_start_rotation, m_free_way);
  const float dyaw = engine::math::delta_angle(m_rotation.x, want.x);
  const float dpitch = engine::math::clamp(want.y, -c_pitch_limit, c_pitch_limit) - m_rotation.y;
  // Close to the wanted angles it still steers while m_pushed_time is above zero, so it does not
  // flicker off and on against the wall.
  if (std::sqrt(dyaw * dyaw + dpitch * dpitch) < c_steer_done && m_pushed_time <= 0.0f) {
    m_steering = false;
    return;
  }
  const float step = c_steer_rate * engine::time::delta();
  m_rotation.x += engine::math::clamp(dyaw, -step, step);
  m_rotation.y += engine::math::clamp(dpitch, -step, step);
}

engine::vec3 gameplay_camera::glide(const engine::vec3& desired) {
  const float dt = engine::time::fixed_delta();
  const float speed = glm::length(desired);
  if (speed < 1e-4f || m_body_radius <= 0.0f) {
    m_pushed_time = 0.0f;
    m_glide_sign = 0;
    return desired;
  }
  const engine::vec3 position = m_rigidbody->position();
  const engine::vec3 dir = desired / speed;
  // A slightly smaller sphere, so that one resting on the wall does not start inside it.
  const float probe = m_body_radius * 0.85f;
  engine::raycast_hit hit;
  const std::uint32_t mask = physics_layers::wall_mask();
  // The cast covers the part cut from the sphere, this step's travel and the skin: with radius 1,
  // speed 5 and a step of 0.02 that is 0.15 + 0.1 + c_wall_skin.
  const bool blocked = engine::physics::sphere_cast(position, probe, dir, m_body_radius - probe + speed * dt + c_wall_skin, mask, hit);
  engine::vec3 n = blocked ? engine::math::normalized(hit.normal) : engine::vec3(0.0f);
  if (glm::dot(n, dir) > 0.0f) n = -n;
  // The speed going into the wall: (3, 0, 4) against the normal (0, 0, -1) gives 4, and the slide
  // below keeps (3, 0, 0).
  const float into = blocked ? -glm::dot(desired, n) : 0.0f;
  if (into <= 1e-4f) {
    // The time drains as fast as it grew, so 0.3 seconds of pushing and 0.1 free leave 0.2. The
    // chosen sense along the colon is kept until it reaches zero.
    m_pushed_time = std::max(0.0f, m_pushed_time - dt);
    if (m_pushed_time <= 0.0f) m_glide_sign = 0;
    return desired;
  }
  // No friction holds it: what does not go into the wall goes along it.
  engine::vec3 out = desired + n * into;
  if (m_movement.z > 0.05f) {
    const lumen_here here = lumen::at(position, &m_lumen_segment);
    if (here.found) {
      // Square on to the way (a wall straight ahead in a right-angled bend), onwards: towards
      // the step's end.
      if (m_glide_sign == 0) m_glide_sign = glm::dot(m_ctransform->forward(), here.along) >= -0.25f ? 1 : -1;
      engine::vec3 way = here.along * static_cast<float>(m_glide_sign) +
                         engine::math::project_on_plane(here.centre - position, here.along) * c_centre_pull;
      way = engine::math::normalized(way);
      if (glm::dot(way, n) < 0.0f) way = engine::math::normalized(engine::math::project_on_plane(way, n));
      m_free_way = way;
      out += way * (into * c_free_way_share);
      m_pushed_time += dt;
    }
  }
  // The share added along the free way may redirect the camera but not make it faster than
  // desired.
  const float len = glm::length(out);
  if (len > speed) out *= speed / len;
  return out;
}

void gameplay_camera::on_fixed_update() {
  const engine::vec3 desired = glide(m_ctransform->transform_vector(m_movement * c_speed));
  // Adding the difference from the present velocity brings the body to the desired one, so forces
  // do not pile up from step to step.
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
  // Read after the new rotation is set, since the zeroed angles now count from it.
  m_start_rotation = m_ctransform->local_rotation();
  m_pushed_time = 0.0f;
  m_glide_sign = 0;
  m_steering = false;
  m_lumen_segment = -1;
  m_hold_target = nullptr;
  m_hold_left = 0.0f;
}

}  // namespace pellimor
