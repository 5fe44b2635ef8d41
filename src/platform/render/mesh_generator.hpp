#pragma once
// Meshes made from named generators with parameters, so scenes and templates never hold
// vertex lists. A mesh_renderer's "mesh" field takes {"generator": name, ...parameters}.
// Sizes are in world units, angles in degrees; primitives stand on the y axis, centred.
//
// Generators:
//   box      size [1, 1, 1]; flat faces.
//   plane    size [1, 1] (x, z), subdivisions [1, 1]; faces +y.
//   disc     radius 0.5, segments 16, double_sided false; faces +y.
//   sphere   radius 0.5, segments 12 (around), rings 8 (pole to pole).
//   capsule  radius 0.5, height 2 (tip to tip), segments 12, rings 4 (per cap).
//   cylinder radius 0.5 (or radius_top / radius_bottom), height 2, segments 12, caps true.
//   cone     radius 0.5, height 1, segments 12, cap true; apex at +height/2.
//   torus    radius 0.5 (ring), tube_radius 0.15, segments 16 (around y), tube_segments 8;
//            lies in the xz plane.
//   tube     a tube along a path (a tunnel): points [[x, y, z], ...] (at least two; smoothed
//            by a Catmull-Rom spline unless smooth is false), radius 1, radius_profile (factors
//            along the length: evenly spaced numbers, or [t, factor] pairs with t 0..1),
//            segments 16 (around), rings_per_unit 4 (or rings: total count), inward true
//            (normals and front faces point into the tube), caps false,
//            uv_scale [1, 0.25] (repeats around, repeats per unit of length),
//            noise 0 (lumpiness as a fraction of the radius), seed 1,
//            colors (vertex colours along the length: evenly spaced or [t, r, g, b, a]),
//            alpha_profile (vertex alpha along the length, the wall's water channel),
//            chunk_length (units: the mesh's parts, about this long each and each cap one,
//            drawn and culled on their own; none without), and the wall reliefs the game
//            adds, each under its own parameter (add_tube_relief).
//            Vertices form rings of segments + 1 (the seam is doubled for the uvs), first ring
//            first; vertex (ring r, column c) is index r * (segments + 1) + c.
//   group    parts [desc, ...]: several generated parts merged into one mesh (one draw; when a
//            member has parts, every member is one part or more).
//
// Every generator also takes: color [r, g, b(, a)] (vertex colour, default white; for the
// tube the base colour), gradient {"axis": "x"|"y"|"z", "from": colour, "to": colour}
// (vertex colours across the bounds along that axis), color_noise 0 (random brightness
// variation per vertex), seed, flat false (faceted: every triangle its own vertices and
// normal), invert false (inside out), and a transform applied last: position [x, y, z],
// rotation [x, y, z] (Euler degrees), scale (number or [x, y, z]).
//
// The game may add its own generators (a level's tunnel from its compact description).
#include <functional>
#include <memory>
#include <string>

#include <glm/fwd.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class mesh;

class mesh_generator {
 public:
  using function = std::function<void(const nlohmann::json& params, const std::string& where, mesh& out)>;
  static void add(const std::string& name, function fn);

  // Shapes one vertex of a tube's wall, before the tube's noise: from its arc length along the
  // path and its angle around it (radians), it scales the vertex's radius factor (the radius
  // profile's so far) and may change its colour.
  using tube_relief = std::function<void(float s, float angle, float& radius_factor, glm::vec4& colour)>;
  // Reads a relief's parameter value; a bad one is a data error naming `where` and the member.
  using tube_relief_reader = std::function<tube_relief(const nlohmann::json& value, const std::string& where)>;
  // A tube with this parameter gets the relief its value describes.
  static void add_tube_relief(const std::string& parameter, tube_relief_reader read);
  // A new mesh; a bad description is a data error naming `where` and the parameter.
  static std::unique_ptr<mesh> build(const nlohmann::json& desc, const std::string& where);
  // One mesh for equal descriptions, shared while anything holds it.
  static std::shared_ptr<mesh> shared(const nlohmann::json& desc, const std::string& where);
};

}  // namespace engine
