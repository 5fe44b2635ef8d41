#pragma once
// A clip: keyframe tracks of position, rotation and scale for child transforms named by a path
// relative to the animated object. Clips are JSON assets under "anims/":
//   {"length": 1.2, "wrap": "loop", "interpolation": "smooth",
//    "tracks": [{"path": "head", "position": [[t, x, y, z], ...],
//                "rotation": [[t, x, y, z], ...]  (Euler degrees) or [[t, x, y, z, w], ...],
//                "scale": [[t, x, y, z], ...], "interpolation": "linear"}]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.hpp"

namespace engine {

enum class animation_wrap { once, loop, ping_pong, clamp_forever };

class animation_clip {
 public:
  struct vec3_key {
    float time;
    vec3 value;
  };
  struct quat_key {
    float time;
    quat value;
  };
  struct track {
    std::string path;  // "" is the animated object itself
    bool smooth = true;
    std::vector<vec3_key> position;
    std::vector<vec3_key> euler;     // rotation keys written as Euler degrees
    std::vector<quat_key> rotation;  // rotation keys written as quaternions
    std::vector<vec3_key> scale;
    bool has_rotation() const { return !euler.empty() || !rotation.empty(); }
    quat sample_rotation(float t) const;
  };

  // Loads "anims/<name>" (a name, or a path starting with "anims/"); cached for the run.
  // A missing or malformed clip is a data error naming the path.
  static const animation_clip& load(const std::string& name_or_path);
  static void clear_cache();
  static animation_clip parse(const nlohmann::json& doc, const std::string& path);
  // The clip name of a path: "anims/fish_anim_idle" -> "fish_anim_idle".
  static std::string name_of(const std::string& name_or_path);

  const std::string& name() const { return m_name; }
  float length() const { return m_length; }
  animation_wrap wrap() const { return m_wrap; }
  const std::vector<track>& tracks() const { return m_tracks; }

  // Keys are sampled with linear or Catmull-Rom interpolation (flat at the first and last key,
  // so a loop whose ends match has no jolt); outside the keys the end values hold.
  static vec3 sample(const std::vector<vec3_key>& keys, float t, bool smooth);
  static quat sample(const std::vector<quat_key>& keys, float t);

 private:
  std::string m_name;
  float m_length = 0.0f;
  animation_wrap m_wrap = animation_wrap::once;
  std::vector<track> m_tracks;
};

}  // namespace engine
