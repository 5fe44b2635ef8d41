/*
 * Lays out rings of vertices along z, centred on the origin, and joins neighbouring rings with two
 * triangles per quad. It needs at least two rings, because rings - 1 is a divisor.
 */
#include "tube_mesh.hpp"

#include <cmath>

namespace test {

tube_mesh make_tube(float radius, float length, int sides, int rings) {
  tube_mesh t;
  for (int r = 0; r < rings; ++r) {
    const float z = -0.5f * length + length * static_cast<float>(r) / static_cast<float>(rings - 1);
    for (int s = 0; s < sides; ++s) {
      const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(sides);
      t.vertices.emplace_back(radius * std::cos(a), radius * std::sin(a), z);
    }
  }
  // The modulo joins the last side back to vertex 0 of the ring, so no seam vertices are
  // duplicated.
  auto at = [sides](int r, int s) { return static_cast<std::uint32_t>(r * sides + (s % sides)); };
  for (int r = 0; r + 1 < rings; ++r)
    for (int s = 0; s < sides; ++s)
      t.triangles.insert(t.triangles.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1),
                                             at(r, s), at(r + 1, s + 1), at(r, s + 1)});
  return t;
}

}  // namespace test
