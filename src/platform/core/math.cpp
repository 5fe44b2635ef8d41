/*
 * Stateless helpers for scalars, vectors and quaternions. Angles come in and go out in degrees and
 * are radians only inside a method. normalized turns a near-zero vector into exact zero, which the
 * rotation builders test for and answer with identity. The one value carried between calls is the
 * velocity that smooth_damp updates through its reference, so a caller keeps one for each damped
 * quantity.
 */
#include "platform/core/math.hpp"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine::math {

float clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
int clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
float inverse_lerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
// floor rounds down, so negative input wraps upward: repeat(-30, 360) counts -1 turns and gives
// 330. The clamp holds back rounding that would leave the range; length must be positive.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
float ping_pong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
float move_towards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + sign(target - current) * max_delta;
}
vec3 move_towards(const vec3& current, const vec3& target, float max_delta) {
  vec3 d = target - current;
  float len = glm::length(d);
  if (len <= max_delta || len == 0.0f) return target;
  return current + d / len * max_delta;
}
float delta_angle(float current, float target) {
  // The signed shortest turn, in (-180, 180]: from 350 to 10 the difference -340 wraps to 20, and
  // from 10 to 350 the 340 becomes -20.
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
bool approximately(float a, float b) {
  constexpr float tiny = std::numeric_limits<float>::denorm_min() * 8.0f;
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), tiny);
}
float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

float smooth_damp(float current, float target, float& velocity, float smooth_time, float max_speed,
                  float delta_time) {
  smooth_time = std::max(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * delta_time;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original_to = target;
  // Limits the distance the spring sees: max_speed 10 and smooth_time 0.5 allow 5 units, and
  // target then moves to that distance from current. original_to keeps the real goal for the
  // overshoot test.
  float max_change = max_speed * smooth_time;
  change = clamp(change, -max_change, max_change);
  target = current - change;
  float temp = (velocity + omega * change) * delta_time;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // One comparison covers both directions: rising, it holds once output is above the goal;
  // falling, once output is no longer above it. The result then lands on the goal.
  if ((original_to - current > 0.0f) == (output > original_to)) {
    output = original_to;
    velocity = (output - original_to) / delta_time;
  }
  return output;
}

vec3 smooth_damp(const vec3& current, const vec3& target_in, vec3& velocity, float smooth_time,
                 float max_speed, float delta_time) {
  smooth_time = std::max(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * delta_time;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  vec3 change = current - target_in;
  float max_change = max_speed * smooth_time;
  float len = glm::length(change);
  if (len > max_change && len > 0.0f) change = change / len * max_change;
  vec3 target = current - change;
  vec3 temp = (velocity + omega * change) * delta_time;
  velocity = (velocity - omega * temp) * exp;
  vec3 output = target + (change + temp) * exp;
  if (glm::dot(target_in - current, output - target_in) > 0.0f) {
    output = target_in;
    velocity = (output - target_in) / delta_time;
  }
  return output;
}

vec3 lerp(const vec3& a, const vec3& b, float t) { return a + (b - a) * clamp01(t); }
float magnitude(const vec3& v) { return glm::length(v); }
vec3 normalized(const vec3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : vec3(0.0f);
}
float angle(const vec3& from, const vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * rad2deg;
}
vec3 project_on_plane(const vec3& v, const vec3& normal) {
  float sq = glm::dot(normal, normal);
  if (sq < std::numeric_limits<float>::epsilon()) return v;
  return v - normal * glm::dot(v, normal) / sq;
}

quat angle_axis(float degrees, const vec3& axis) {
  vec3 n = normalized(axis);
  if (n == vec3(0.0f)) return identity;
  return glm::angleAxis(degrees * deg2rad, n);
}

quat look_rotation(const vec3& forward_in, const vec3& up_in) {
  vec3 f = normalized(forward_in);
  if (f == vec3(0.0f)) return identity;
  vec3 r = glm::cross(up_in, f);
  // Forward straight up with the default up gives a zero cross product; |f.y| is then 1, so the x
  // axis is crossed with f and right becomes +z.
  if (glm::dot(r, r) < 1e-12f) {
    // Up parallel to forward: pick any perpendicular right.
    r = glm::cross(std::fabs(f.y) < 0.99f ? vec3(0, 1, 0) : vec3(1, 0, 0), f);
  }
  r = glm::normalize(r);
  vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

quat euler(float x, float y, float z) {
  return angle_axis(y, up) * angle_axis(x, right) * angle_axis(z, forward);
}
quat euler(const vec3& d) { return euler(d.x, d.y, d.z); }

vec3 euler_angles(const quat& q_in) {
  quat q = glm::normalize(q_in);
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; m[col][row]
  float sx = -m[2][1];
  sx = clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // From about 89.2 degrees of x, up or down, the y and z turns nearly share one axis and cannot
  // be told apart, so z is set to 0 and y takes the whole turn.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0.0f) deg += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 after the addition, which must read
    // as 0.
    if (deg >= 360.0f) deg -= 360.0f;
    return deg;
  };
  return {wrap(x * rad2deg), wrap(y * rad2deg), wrap(z * rad2deg)};
}

quat lerp_unclamped(const quat& a, const quat& b_in, float t) {
  // q and -q are the same rotation; flipping b to a's side makes the blend take the shorter arc.
  quat b = glm::dot(a, b_in) < 0.0f ? -b_in : b_in;
  quat r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  return glm::normalize(r);
}
quat lerp(const quat& a, const quat& b, float t) { return lerp_unclamped(a, b, clamp01(t)); }

quat slerp_unclamped(const quat& a, const quat& b_in, float t) {
  quat b = b_in;
  float cos_theta = glm::dot(a, b);
  if (cos_theta < 0.0f) {
    b = -b;
    cos_theta = -cos_theta;
  }
  // For nearly equal rotations the sine below goes to zero, so the plain blend replaces the
  // division.
  if (cos_theta > 1.0f - std::numeric_limits<float>::epsilon()) return lerp_unclamped(a, b, t);
  float theta = std::acos(cos_theta);
  float s = std::sin(theta);
  return glm::normalize((std::sin((1.0f - t) * theta) / s) * a + (std::sin(t * theta) / s) * b);
}
quat slerp(const quat& a, const quat& b, float t) { return slerp_unclamped(a, b, clamp01(t)); }

float angle(const quat& a, const quat& b) {
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  // The dot product is the cosine of half the angle. Differences under about 0.16 degrees count as
  // 0, which makes rotate_towards return its goal at once.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * rad2deg;
}

quat rotate_towards(const quat& from, const quat& to, float max_degrees) {
  float a = angle(from, to);
  if (a == 0.0f) return to;
  return slerp_unclamped(from, to, std::min(1.0f, max_degrees / a));
}

quat from_to_rotation(const vec3& from, const vec3& to) {
  vec3 f = normalized(from), t = normalized(to);
  if (f == vec3(0.0f) || t == vec3(0.0f)) return identity;
  float d = glm::dot(f, t);
  // Opposite vectors have no unique rotation axis, so any perpendicular one serves for the half
  // turn: x crossed with f, or y when f lies along x.
  if (d < -0.999999f) {
    vec3 axis = glm::cross(vec3(1, 0, 0), f);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(vec3(0, 1, 0), f);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  return glm::rotation(f, t);
}

quat inverse(const quat& q) { return glm::inverse(q); }

}  // namespace engine::math
