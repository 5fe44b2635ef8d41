/*
 * Builds, grows, tests and transforms axis-aligned boxes, going through corners to grow them and
 * back to centre and half size to store them.
 */
#include "platform/render/bounds.hpp"

#include <cmath>

namespace engine {

bounds bounds::from_min_max(const vec3& mn, const vec3& mx) {
  bounds b;
  b.set_min_max(mn, mx);
  return b;
}

void bounds::set_min_max(const vec3& mn, const vec3& mx) {
  center = (mn + mx) * 0.5f;
  extents = (mx - mn) * 0.5f;
}

// A default box is a point at the origin, so growing one keeps the origin inside; start from the
// first point instead.
void bounds::encapsulate(const vec3& p) { set_min_max(glm::min(min(), p), glm::max(max(), p)); }

void bounds::encapsulate(const bounds& b) { set_min_max(glm::min(min(), b.min()), glm::max(max(), b.max())); }

bool bounds::contains(const vec3& p) const {
  vec3 d = glm::abs(p - center);
  // Points on the faces count as inside.
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bounds bounds::transformed(const mat4& m) const {
  // The centre moves with the matrix; the half size is spread by the absolute rotation-scale.
  vec3 c = vec3(m * vec4(center, 1.0f));
  // A quarter turn about z takes half size (1, 2, 3) to (2, 1, 3).
  vec3 e(0.0f);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * extents[j];
  bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

}  // namespace engine
