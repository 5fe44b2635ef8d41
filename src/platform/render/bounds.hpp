#pragma once
// An axis-aligned box: centre and half size, as renderers and meshes report it.
#include "platform/core/math.hpp"

namespace engine {

class bounds {
 public:
  vec3 center{0.0f};
  vec3 extents{0.0f};

  bounds() = default;
  bounds(const vec3& center_, const vec3& size) : center(center_), extents(size * 0.5f) {}
  static bounds from_min_max(const vec3& mn, const vec3& mx);

  vec3 size() const { return extents * 2.0f; }
  vec3 min() const { return center - extents; }
  vec3 max() const { return center + extents; }
  void set_min_max(const vec3& mn, const vec3& mx);
  void encapsulate(const vec3& p);
  void encapsulate(const bounds& b);
  bool contains(const vec3& p) const;
  // The box that holds this one after a transform.
  bounds transformed(const mat4& m) const;
  bool operator==(const bounds&) const = default;
};

}  // namespace engine
