#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::random {

void seed(std::uint64_t value);
// The seed last given (or the generator's default), so that a run can be recorded and repeated.
std::uint64_t current_seed();
// Uniform in [0, 1].
float value();
// Float ranges include their maximum.
float range(float min, float max);
// Integer ranges exclude their maximum; an empty range returns min.
int range(int min, int max);
// Uniform on the unit sphere.
glm::vec3 unit_vector();
glm::vec3 inside_unit_sphere();
// Uniform over all rotations.
glm::quat rotation();

}  // namespace engine::random
