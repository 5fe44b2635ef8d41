#pragma once
// The centreline of a level's colon: its control points smoothed into the curve the tube mesh
// follows (engine::path_curve), measured by arc length.
// Places along the colon are given as a distance along this line and an angle round the wall:
// 0 degrees is the floor, 90 the right-hand wall, 180 the ceiling and 270 the left-hand wall,
// looking along the path.
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/path_curve.hpp"

namespace pellimor {

class level_path {
 public:
  // At least two control points, no two consecutive ones equal (the caller checks).
  explicit level_path(const std::vector<engine::vec3>& control_points);

  float length() const { return m_curve.length(); }
  // Clamped to the ends.
  engine::vec3 point_at(float s) const;
  engine::vec3 tangent_at(float s) const;
  // Perpendicular to the tangent, pointing as far down (-y) as it can.
  engine::vec3 down_at(float s) const;
  // The right-hand side looking along the path, perpendicular to the tangent and to down.
  engine::vec3 right_at(float s) const;
  // The direction from the centreline towards the wall at an angle (degrees) round it.
  engine::vec3 direction_at(float s, float angle_degrees) const;
  // The rotation that looks along the path with the up side away from the floor.
  engine::quat rotation_at(float s) const;

 private:
  engine::path_curve m_curve;
};

}  // namespace pellimor
