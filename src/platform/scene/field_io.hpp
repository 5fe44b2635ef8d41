#pragma once
// How one field type is read from a scene's JSON: the declarations that asset headers extend
// with their own types. Light on purpose: JSON is only forward-declared here.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.hpp"

namespace engine {

class scene_object;
class transform;

using json = nlohmann::json;

// Where a value is being read from; reference fields queue their resolution here.
struct load_context {
  std::string file;
  std::string object_path;
  std::string member;
  scene_object* object = nullptr;
  std::vector<std::function<void()>>* deferred = nullptr;

  [[noreturn]] void fail(const std::string& message) const;
  // Absolute paths ("/a/b") search every loaded scene; others start at the holding object.
  scene_object* resolve(const std::string& path) const;
  void defer(std::function<void()> fn) const;
};

// How one field type is read from JSON. Other engine modules add specialisations for their
// asset types (clips, textures, materials...).
template <class T, class Enable = void> struct field_io;

template <> struct field_io<bool> { static void read(const json& j, bool& v, const load_context& c); };
template <> struct field_io<int> { static void read(const json& j, int& v, const load_context& c); };
template <> struct field_io<float> { static void read(const json& j, float& v, const load_context& c); };
template <> struct field_io<double> { static void read(const json& j, double& v, const load_context& c); };
template <> struct field_io<std::string> {
  static void read(const json& j, std::string& v, const load_context& c);
};
template <> struct field_io<vec2> { static void read(const json& j, vec2& v, const load_context& c); };
template <> struct field_io<vec3> { static void read(const json& j, vec3& v, const load_context& c); };
template <> struct field_io<vec4> { static void read(const json& j, vec4& v, const load_context& c); };
// Three numbers are Euler degrees; four are x, y, z, w.
template <> struct field_io<quat> { static void read(const json& j, quat& v, const load_context& c); };
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <> struct field_io<color> { static void read(const json& j, color& v, const load_context& c); };

}  // namespace engine
