#pragma once
// A straight tube along z, open at both ends: rings of vertices joined by quads.
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace test {

struct tube_mesh {
  std::vector<engine::vec3> vertices;
  std::vector<std::uint32_t> triangles;
};

tube_mesh make_tube(float radius, float length, int sides, int rings);

}  // namespace test
