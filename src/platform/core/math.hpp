#pragma once
// Engine mathematics in the game's left-handed convention: x right, y up, z forward.
// Angles are in degrees wherever the game passes them around.
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat4 = glm::mat4;

struct color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr color() = default;
  constexpr color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  glm::vec4 to_vec4() const { return {r, g, b, a}; }
  bool operator==(const color&) const = default;
};

namespace math {

inline constexpr float deg2rad = 0.017453292519943295f;
inline constexpr float rad2deg = 57.29577951308232f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

inline const vec3 forward{0, 0, 1};
inline const vec3 up{0, 1, 0};
inline const vec3 right{1, 0, 0};
inline const quat identity{1, 0, 0, 0};

float clamp(float v, float min, float max);
int clamp(int v, int min, int max);
float clamp01(float v);
float lerp(float a, float b, float t);
float lerp_unclamped(float a, float b, float t);
// 0 when a == b, otherwise the clamped fraction of the way from a to b.
float inverse_lerp(float a, float b, float v);
float repeat(float t, float length);
float ping_pong(float t, float length);
float move_towards(float current, float target, float max_delta);
vec3 move_towards(const vec3& current, const vec3& target, float max_delta);
float delta_angle(float current, float target);
// Equal within a relative one millionth, or within eight times the smallest positive float.
bool approximately(float a, float b);
float sign(float v);  // 1 for zero and positive values, as the game expects

// Critically damped spring towards target; velocity is carried between calls.
float smooth_damp(float current, float target, float& velocity, float smooth_time,
                  float max_speed, float delta_time);
vec3 smooth_damp(const vec3& current, const vec3& target, vec3& velocity, float smooth_time,
                 float max_speed, float delta_time);

vec3 lerp(const vec3& a, const vec3& b, float t);
float angle(const vec3& from, const vec3& to);  // unsigned, degrees
vec3 project_on_plane(const vec3& v, const vec3& normal);
vec3 normalized(const vec3& v);  // zero for tiny vectors instead of NaN
float magnitude(const vec3& v);

quat angle_axis(float degrees, const vec3& axis);
// Rotation turning +z onto forward with y towards up; identity for a zero forward.
quat look_rotation(const vec3& forward, const vec3& up = vec3(0, 1, 0));
// Scene files write rotations as Euler angles applied z, then x, then y.
quat euler(float x, float y, float z);
quat euler(const vec3& degrees);
vec3 euler_angles(const quat& q);  // each in [0, 360)
// Normalised component-wise interpolation along the shorter arc; t clamped to 0..1.
quat lerp(const quat& a, const quat& b, float t);
quat lerp_unclamped(const quat& a, const quat& b, float t);
quat slerp(const quat& a, const quat& b, float t);
quat slerp_unclamped(const quat& a, const quat& b, float t);
float angle(const quat& a, const quat& b);  // degrees
quat rotate_towards(const quat& from, const quat& to, float max_degrees);
quat from_to_rotation(const vec3& from, const vec3& to);
quat inverse(const quat& q);

}  // namespace math
}  // namespace engine
