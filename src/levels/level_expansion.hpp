#pragma once
// Expands a level description (level_description.hpp) into its scene: the colon on a tube mesh
// along the path, with its collider; rotation waypoints every few units looking along the
// path; the endoscope's entry ("camera_start"); the things, standing on the wall at rest with
// their up axis along the wall's normal; old blood; lights; the level's music and its sound
// triggers; and the trigger volumes across the tube (tutorial prompts, hints, transition
// borders, the step's end), with the panels and managers those need.
//
// A scene file uses it through the scene loader as {"generator": "level", "description":
// "levels/level_1_1"}, or with the description's members written inline after "generator".
#include <string>

#include <nlohmann/json.hpp>

namespace pellimor {

class level_description;
class level_path;

class level_expansion {
 public:
  // The scene generator's name.
  static constexpr const char* c_generator = "level";

  static nlohmann::json expand(const level_description& d, const std::string& file);
  // The registered scene generator: reads the named description (or the inline one).
  static nlohmann::json generate(const nlohmann::json& doc, const std::string& file);
  // The colon's tube mesh description.
  static nlohmann::json colon_tube(const level_description& d, const level_path& path);
  // The wall radius multiplier at a distance along the path (widths and chambers).
  static float radius_factor(const level_description& d, float at);
};

}  // namespace pellimor
