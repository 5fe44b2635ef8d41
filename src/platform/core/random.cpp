/*
 * Draws everything from one shared generator, so a run repeats only if the seed and the order of
 * calls are both the same. An added or removed draw shifts all later results.
 */
#include "platform/core/random.hpp"

#include <cmath>
#include <numbers>
#include <random>

namespace engine::random {
namespace {
constexpr std::uint64_t c_default_seed = 0x5eed;
std::uint64_t g_seed = c_default_seed;
std::mt19937_64& generator() {
  static std::mt19937_64 g(c_default_seed);
  return g;
}
}  // namespace

void seed(std::uint64_t value) {
  g_seed = value;
  generator().seed(value);
}
std::uint64_t current_seed() { return g_seed; }

float value() {
  // 24 random bits over 2^24 - 1 so that both ends are reachable.
  auto bits = generator()() >> 40;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float range(float min, float max) { return min + (max - min) * value(); }

// The distribution includes both its ends, hence max - 1: range(0, 3) gives 0, 1 or 2. An empty
// range returns without drawing.
int range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(generator());
}

// Height and angle are each uniform, which spreads points evenly over the sphere's surface.
glm::vec3 unit_vector() {
  float z = range(-1.0f, 1.0f);
  float a = range(0.0f, 2.0f * std::numbers::pi_v<float>);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube of the radius; without the cube root points would crowd at the
// centre.
glm::vec3 inside_unit_sphere() { return unit_vector() * std::cbrt(value()); }

glm::quat rotation() {
  // Shoemake's uniform quaternion.
  float u1 = value(), u2 = value() * 2.0f * std::numbers::pi_v<float>,
        u3 = value() * 2.0f * std::numbers::pi_v<float>;
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace engine::random
