#pragma once
// The colon's folds: the tube generator's "folds" parameter, which the colon adds to the
// engine's tube. Every `spacing` units along the path from `offset`, a fold `width` units each
// side pulls the wall in by up to `depth` of its radius: a half moon, deeper on one side and
// turned from fold to fold; a `color` tints the crests (alpha kept, the wall's water channel).
// All along the wall, `ridges` lengthwise bands sink by `ridge_depth`. Defaults: spacing 3,
// depth 0.25, width 0.6, ridges 3, ridge_depth 0.05, offset 0, no tint.
// `pouches` bulge the wall out to one side: [{"at", "tube_angle", "length": 2, "width": 40,
// "depth": 0.5}], `at` units along the path, `tube_angle` radians round the tube's own rings,
// `length` units long, `width` degrees each side, out by `depth` of the radius at the middle,
// darker inside. (A level gives them an `angle` in degrees as everything on its wall is placed;
// the level turns it into the tube's.)
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.hpp"

namespace pellimor {

struct wall_pouch {
  float at = 0.0f;
  float tube_angle = 0.0f;
  float length = 2.0f;
  float width = 0.7f;  // radians each side
  float depth = 0.5f;
};

struct wall_folds {
  float spacing = 3.0f;
  float depth = 0.25f;
  float width = 0.6f;
  int ridges = 3;
  float ridge_depth = 0.05f;
  float offset = 0.0f;
  bool tinted = false;
  engine::vec4 color{1.0f};
  std::vector<wall_pouch> pouches;

  // The folds a tube describes; a bad one is a data error naming `where` and the member.
  static wall_folds read(const nlohmann::json& j, const std::string& where);
  // Shapes one vertex of the wall, s units along the path and `angle` radians around it: scales
  // its radius factor and tints its colour.
  void shape(float s, float angle, float& radius_factor, engine::vec4& colour) const;
};

}  // namespace pellimor
