#pragma once
// A path through control points, smoothed as a Catmull-Rom curve (sixteen pieces per span, the
// ends mirrored) or kept as straight pieces, and measured by arc length. The tube mesh and the
// levels' placement along the tube both follow it, so they agree to the vertex.
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

class path_curve {
 public:
  // Fewer than three points are always straight.
  explicit path_curve(const std::vector<vec3>& control_points, bool smooth = true);

  float length() const { return m_length; }
  // Clamped to the ends.
  vec3 point_at(float s) const;
  // The unit direction along the path (a central difference over a thousandth of its length);
  // the zero vector where the path folds back on itself.
  vec3 tangent_at(float s) const;

 private:
  std::vector<vec3> m_dense;
  std::vector<float> m_cumulative;
  float m_length = 0.0f;
};

}  // namespace engine
