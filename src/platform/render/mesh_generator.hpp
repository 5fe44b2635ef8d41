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
//   tube     a tube along a path (the colon): points [[x, y, z], ...] (at least two; smoothed
//            by a Catmull-Rom spline unless smooth is false), radius 1, radius_profile (factors
//            along the length: evenly spaced numbers, or [t, factor] pairs with t 0..1),
//            segments 16 (around), rings_per_unit 4 (or rings: total count), inward true
//            (normals and front faces point into the tube), caps false,
//            uv_scale [1, 0.25] (repeats around, repeats per unit of length),
//            noise 0 (lumpiness as a fraction of the radius), seed 1,
//            folds {spacing 3, depth 0.25 (fraction of the radius pulled in at a fold),
//                   width 0.6 (units), ridges 3 (lengthwise bands), ridge_depth 0.05,
//                   color [r, g, b] (tint at the fold crests), offset 0 (first fold)},
//            colors (vertex colours along the length: evenly spaced or [t, r, g, b, a]),
//            alpha_profile (vertex alpha along the length, the wall's water channel).
//            Vertices form rings of segments + 1 (the seam is doubled for the uvs), first ring
//            first; vertex (ring r, column c) is index r * (segments + 1) + c.
//   group    parts [desc, ...]: several generated parts merged into one mesh (one draw).
//
// Every generator also takes: color [r, g, b(, a)] (vertex colour, default white; for the
// tube the base colour), gradient {"axis": "x"|"y"|"z", "from": colour, "to": colour}
// (vertex colours across the bounds along that axis), color_noise 0 (random brightness
// variation per vertex), seed, flat false (faceted: every triangle its own vertices and
// normal), invert false (inside out), and a transform applied last: position [x, y, z],
// rotation [x, y, z] (Euler degrees), scale (number or [x, y, z]).
//
// The game may add its own generators (a level's colon from its compact description).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class mesh;

class mesh_generator {
 public:
  using function = std::function<void(const nlohmann::json& params, const std::string& where, mesh& out)>;
  static void add(const std::string& name, function fn);
  // A new mesh; a bad description is a data error naming `where` and the parameter.
  static std::unique_ptr<mesh> build(const nlohmann::json& desc, const std::string& where);
  // One mesh for equal descriptions, shared while anything holds it.
  static std::shared_ptr<mesh> shared(const nlohmann::json& desc, const std::string& where);
};

}  // namespace engine
