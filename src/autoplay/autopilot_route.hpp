#pragma once
// The way through a gameplay step as the autopilot follows it: the polyline of the step's
// rotation waypoints in scene order, and how far along it a point lies.
#include <vector>

#include "platform/core/math.hpp"

namespace pellimor {

class autopilot_route {
 public:
  // Reads the waypoints of the loaded scenes; false when the step has fewer than two.
  bool read_from_scene();
  void clear();
  bool empty() const { return m_points.size() < 2; }
  float length() const { return m_cumulative.empty() ? 0.0f : m_cumulative.back(); }

  engine::vec3 point_at(float s) const;
  engine::vec3 tangent_at(float s) const;
  // The distance along the route of the point nearest to p, searched within `window` units of
  // `near_s` (so that a route folding back on itself is not jumped across); a negative window
  // searches it all.
  float project(const engine::vec3& p, float near_s = 0.0f, float window = -1.0f) const;

 private:
  // The scene's rotation waypoints in order, repeats dropped.
  std::vector<engine::vec3> m_points;
  // Route distance of each point from the first.
  std::vector<float> m_cumulative;
};

}  // namespace pellimor
