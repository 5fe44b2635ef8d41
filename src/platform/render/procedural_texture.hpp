#pragma once
// Textures made at load time from a named generator with parameters, so materials need no
// image files. Equal descriptions share one texture for the run. All are tileable.
//
//   {"generator": "flesh", "size": 256, "seed": 1, "color": [0.95, 0.78, 0.76],
//    "dark": [0.55, 0.16, 0.2], "vein": [0.45, 0.05, 0.12], "veins": 1.0}
//       mottled wall flesh with branching veins; light so that vertex colours tint it
//   {"generator": "caustics", "size": 128, "seed": 2, "cells": 6, "color": [0.8, 0.9, 1]}
//       bright cell edges like light through rippling water, dark between them
//   {"generator": "noise", "size": 64, "cells": 8, "octaves": 3, "seed": 3,
//    "from": [0, 0, 0, 1], "to": [1, 1, 1, 1]}
//   {"generator": "checker", "size": 64, "cells": 8, "from": [...], "to": [...]}
//   {"generator": "solid", "color": [r, g, b, a]}
//   {"generator": "gradient", "size": 64, "from": [...], "to": [...]}   from v = 0 to v = 1
//   {"generator": "soft_circle", "size": 32, "hardness": 0.3}   white, alpha falling to the rim
//   {"generator": "splat", "size": 64, "seed": 4}   white blob with a ragged rim (decals)
// Common: "filter": "point" (default) | "bilinear", "wrap": "repeat" (default) | "clamp".
// "tiling" and "offset" belong to the material that uses the texture and are ignored here.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class texture;

class procedural_texture {
 public:
  // A bad description is a data error naming `where`.
  static texture* get(const nlohmann::json& desc, const std::string& where);
  static void clear_cache();
};

}  // namespace engine
