#pragma once
// A level written compactly: the path of its colon, how wide it is along the way, and what
// sits where on the wall, by distance along the path ("at", units) and angle round the wall
// ("angle", degrees: 0 floor, 90 right, 180 ceiling, 270 left, looking along the path). The
// level expansion turns it into the scene (see level_expansion.hpp and assets/levels/README.md).
//
// {
//   "seed": 11,                              wall noise seed
//   "path": [[0, 0, -2], [0, 0, 8], ...],    centreline control points (Catmull-Rom smoothed)
//   "radius": 1.7,                           wall radius
//   "widths": [[at, factor], ...],           radius factor along the path, linear in between
//   "chambers": [{"at": 30, "length": 6, "width": 1.8, "ramp": 2.5}],
//                                            wider stretches: width x radius over length units
//                                            centred on at, easing in and out over ramp units
//   "wall": {"segments": 22, "rings_per_unit": 5, "noise": 0.08, "color_noise": 0.1,
//            "uv_scale": [2, 0.35], "material": "materials/colon_wall",
//            "folds": {...the colon's folds, colon/wall_folds.hpp...},
//            "colors": [[at, r, g, b], ...]},       wall tint along the path
//   "atmosphere": {"ambient": [r, g, b], "fog_color": [r, g, b], "fog_start": 1.5, "fog_end": 11},
//   "start": 1.0,                            where the endoscope enters, looking along the path
//   "start_look": [0, 0],                    ... turned from there by this yaw (right) and pitch
//                                            (up), degrees
//   "waypoint_spacing": 2.5,                 rotation waypoints from 0 to the end of the path
//   "music": {"clip": "music_level_1", "volume": 0.5, "at": 1.5, "fade": 4},
//   "sounds": [{"at": 20, "clip": "bowel_gurgle_0", "volume": 0.7, "range": 12}],
//   "lights": [{"at": 30, "angle": 180, "offset": 0.5, "color": [r, g, b], "intensity": 1, "range": 6}],
//   "blood": [{"at": 5, "angle": 200, "radius": 0.8}],     old bleeding painted on the wall
//   "things": [{"kind": "polyp", "at": 12, "angle": 40, "scale": 1.2, "turn": 30, "tilt": 0,
//               "lift": 0, "template": "gameobjects/things/polyp"}],
//   "triggers": [{"type": "tutorial", "lesson": "move", "at": 1.5},
//                {"type": "hints", "at": 6}, {"type": "hint_sequence", "at": 6},
//                {"type": "transition", "at": 50, "length": 4},
//                {"type": "end", "at": 55}, {"type": "fade_out", "at": 55}],
//   "places": [{"name": "position_0", "at": 17, "turn": 180}, {"name": "bite", "at": 15, "angle": 270,
//               "wall": true, "components": [...]}, {"name": "charge", "at": 11, "across": 1.5, ...}],
//                                            named objects by distance along the path: on the
//                                            centreline, towards the wall or standing on it, or a
//                                            trigger box across the tube; the rest is copied
//   "objects": [...]                          further scene objects, copied as they are
// }
//
// Members starting with "_" are comments; any other unknown member is a data error.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.hpp"

namespace pellimor {

class level_description {
 public:
  // Far above any level (the longest runs under a hundred units), and short enough to build
  // in moments.
  static constexpr float c_max_path_length = 1000.0f;

  struct chamber {
    float at = 0, length = 4, width = 1.6f, ramp = 2.5f;
  };
  struct atmosphere_values {
    engine::vec3 ambient{0.16f, 0.07f, 0.07f};
    engine::vec3 fog_color{0.03f, 0.005f, 0.01f};
    float fog_start = 1.5f, fog_end = 11.0f;
  };
  struct music_track {
    std::string clip;
    float volume = 0.5f, at = 1.5f, fade = 4.0f;
  };
  struct sound_cue {
    float at = 0;
    std::string clip;
    float volume = 0.7f, range = 12.0f;
  };
  struct point_light {
    float at = 0, angle = 180, offset = 0.5f;
    engine::vec3 color{1.0f, 0.55f, 0.5f};
    float intensity = 1.0f, range = 6.0f;
  };
  struct old_blood {
    float at = 0, angle = 0, radius = 0.8f;
  };
  struct placed_thing {
    std::string kind, template_path;
    float at = 0, angle = 0, scale = 1, turn = 0, tilt = 0;
    std::optional<float> lift;
  };
  struct place {
    std::string name;
    float at = 0;
    std::optional<float> angle;   // towards the wall, or where on it
    float offset = 0;             // of the way from the centreline to the wall at angle
    bool on_wall = false;         // standing on the wall at angle, up along its normal
    float lift = 0;               // off the wall along its normal
    float turn = 0;               // about its up axis; 180 looks back along the path
    std::optional<float> across;  // a trigger box of this length across the tube
    nlohmann::json object = nlohmann::json::object();  // the rest of it, copied
  };
  struct trigger_entry {
    std::string type, lesson;
    float at = 0;
    std::optional<float> length;
  };

  int seed = 1;
  std::vector<engine::vec3> path;
  float radius = 1.7f;
  std::vector<std::pair<float, float>> widths;
  std::vector<chamber> chambers;
  nlohmann::json wall = nlohmann::json::object();
  atmosphere_values atmosphere;
  float start = 1.0f;
  engine::vec2 start_look{0.0f};  // yaw, pitch in degrees
  float waypoint_spacing = 2.5f;
  std::optional<music_track> music;
  std::vector<sound_cue> sounds;
  std::vector<point_light> lights;
  std::vector<old_blood> blood;
  std::vector<placed_thing> things;
  std::vector<trigger_entry> triggers;
  std::vector<place> places;
  nlohmann::json objects = nlohmann::json::array();

  // Reads a description; a fault is a data error naming the file and the member.
  static level_description parse(const nlohmann::json& j, const std::string& file);
};

}  // namespace pellimor
