/*
 * Turns clip JSON into tracks of time-sorted keys and samples those keys at a given time. A load
 * maps the name to a path, looks in a process-wide cache, and only on a miss reads and parses the
 * document. Parsing reports malformed data by throwing a data_error that starts with the path. The
 * samplers do a binary search and check no order themselves, so they rely on the sorting done
 * while parsing.
 */
#include "platform/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {
namespace {

// Keyed by full path. Each clip sits behind its own pointer, so the references that load hands out
// stay valid while other clips are added.
std::map<std::string, std::unique_ptr<animation_clip>>& loaded_animation_clips() {
  static std::map<std::string, std::unique_ptr<animation_clip>> c;
  return c;
}

std::string path_of(const std::string& name_or_path) {
  // Only a prefix at position 0 counts. "fish" and "anims/fish" both become "anims/fish" and so
  // share one cache entry.
  return name_or_path.rfind("anims/", 0) == 0 ? name_or_path : "anims/" + name_or_path;
}

[[noreturn]] void bad(const std::string& path, const std::string& what) {
  throw data_error(path + ": " + what);
}

// A missing member reads as the fallback; one of another type is the data's fault, not a throw
// from deep in the JSON library.
std::string read_string(const nlohmann::json& j, const char* key, const char* fallback, const std::string& path) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_string()) bad(path, std::string(key) + " must be a string");
  return it->get<std::string>();
}

bool read_smooth(const nlohmann::json& j, bool fallback, const std::string& path) {
  if (!j.contains("interpolation")) return fallback;
  // Compared as JSON values, so a number or null matches neither string and ends in the same error
  // as an unknown word.
  auto v = j["interpolation"];
  if (v == "smooth") return true;
  if (v == "linear") return false;
  bad(path, "interpolation must be \"smooth\" or \"linear\"");
}

std::vector<animation_clip::vec3_key> read_vec3_keys(const nlohmann::json& j, const std::string& path,
                                                     const std::string& what) {
  std::vector<animation_clip::vec3_key> out;
  if (!j.is_array()) bad(path, what + " keys must be an array");
  for (auto& k : j) {
    if (!k.is_array() || k.size() != 4) bad(path, what + " keys are [time, x, y, z]");
    // The check follows the narrowing to float, because a number such as 1e39 is valid JSON but
    // too large for one. Times must be finite too, or the sort below would have no proper order.
    for (auto& n : k)
      if (!n.is_number() || !std::isfinite(n.get<float>())) bad(path, what + " keys hold numbers a float can hold");
    out.push_back({k[0].get<float>(), vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>())});
  }
  // Stable, so keys with equal times keep their file order. Two keys at time 1 between others make
  // a jump: the curve runs up to the first and carries on from the second.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return out;
}

// Starts from 0, so a track without keys, or with negative times only, adds nothing to the clip's
// length.
float max_time(const animation_clip::track& t) {
  float m = 0.0f;
  for (auto& k : t.position) m = std::max(m, k.time);
  for (auto& k : t.euler) m = std::max(m, k.time);
  for (auto& k : t.rotation) m = std::max(m, k.time);
  for (auto& k : t.scale) m = std::max(m, k.time);
  return m;
}

}  // namespace

std::string animation_clip::name_of(const std::string& name_or_path) {
  auto slash = name_or_path.rfind('/');
  return slash == std::string::npos ? name_or_path : name_or_path.substr(slash + 1);
}

const animation_clip& animation_clip::load(const std::string& name_or_path) {
  std::string path = path_of(name_or_path);
  auto& c = loaded_animation_clips();
  if (auto it = c.find(path); it != c.end()) return *it->second;
  auto doc = resources::load_json(path);
  if (!doc) bad(path, "animation clip not found");
  // Parsed before the cache is touched: a clip that throws leaves no entry, and the next load
  // tries again.
  auto clip = std::make_unique<animation_clip>(parse(*doc, path));
  auto* raw = clip.get();
  c[path] = std::move(clip);
  return *raw;
}

// Destroys the clips themselves. An animation_state keeps a bare pointer to its clip, so no state
// may use a cached clip after this call.
void animation_clip::clear_cache() { loaded_animation_clips().clear(); }

animation_clip animation_clip::parse(const nlohmann::json& doc, const std::string& path) {
  if (!doc.is_object()) bad(path, "an animation clip is a JSON object");
  animation_clip clip;
  clip.m_name = name_of(path);
  std::string wrap = read_string(doc, "wrap", "once", path);
  if (wrap == "once" || wrap == "default") clip.m_wrap = animation_wrap::once;
  else if (wrap == "loop") clip.m_wrap = animation_wrap::loop;
  else if (wrap == "ping_pong") clip.m_wrap = animation_wrap::ping_pong;
  else if (wrap == "clamp_forever") clip.m_wrap = animation_wrap::clamp_forever;
  else bad(path, "wrap must be once, loop, ping_pong or clamp_forever");
  // The clip's setting is the default for its tracks; each track may override it.
  bool smooth = read_smooth(doc, true, path);
  if (!doc.contains("tracks") || !doc["tracks"].is_array()) bad(path, "an animation clip needs a \"tracks\" array");
  float longest = 0.0f;
  for (auto& tj : doc["tracks"]) {
    if (!tj.is_object()) bad(path, "a track is a JSON object");
    track t;
    t.path = read_string(tj, "path", "", path);
    if (t.path == ".") t.path.clear();
    t.smooth = read_smooth(tj, smooth, path);
    if (tj.contains("position")) t.position = read_vec3_keys(tj["position"], path, "position");
    if (tj.contains("scale")) t.scale = read_vec3_keys(tj["scale"], path, "scale");
    if (tj.contains("rotation")) {
      auto& r = tj["rotation"];
      if (!r.is_array()) bad(path, "rotation keys must be an array");
      for (auto& k : r) {
        if (!k.is_array() || (k.size() != 4 && k.size() != 5))
          bad(path, "rotation keys are [time, x, y, z] (Euler degrees) or [time, x, y, z, w]");
        for (auto& n : k)
          if (!n.is_number() || !std::isfinite(n.get<float>())) bad(path, "rotation keys hold numbers a float can hold");
        if (k.size() == 4)
          t.euler.push_back({k[0].get<float>(), vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>())});
        else {
          // The file order is x, y, z, w, but the constructor takes w first, hence index 4 in
          // front.
          quat q(k[4].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
          // A zero quaternion has no direction: normalising it would fill the pose with NaN.
          float len = glm::length(q);
          // Written as a negated comparison so that NaN fails as well. The finite test catches
          // components around 1e20, whose squares overflow a float.
          if (!(len > 1e-6f) || !std::isfinite(len)) bad(path, "a rotation quaternion must not be zero");
          t.rotation.push_back({k[0].get<float>(), q / len});
        }
      }
      // sample_rotation looks at the quaternion keys only when there are no Euler keys, so a mixed
      // track would silently lose some.
      if (!t.euler.empty() && !t.rotation.empty()) bad(path, "a track's rotation keys are all Euler or all quaternions");
      std::stable_sort(t.euler.begin(), t.euler.end(), [](auto& a, auto& b) { return a.time < b.time; });
      std::stable_sort(t.rotation.begin(), t.rotation.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    longest = std::max(longest, max_time(t));
    clip.m_tracks.push_back(std::move(t));
  }
  // A given length wins over the last key time. With keys up to 1.0 and a length of 1.2, sampling
  // in the last 0.2 seconds holds the end values.
  if (doc.contains("length")) {
    if (!doc["length"].is_number() || doc["length"].get<float>() < 0.0f) bad(path, "length must be a number >= 0");
    clip.m_length = doc["length"].get<float>();
  } else {
    clip.m_length = longest;
  }
  return clip;
}

vec3 animation_clip::sample(const std::vector<vec3_key>& keys, float t, bool smooth) {
  if (keys.empty()) return vec3(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two returns above leave t strictly between the first and last times, so the key found is
  // neither the first nor past the end, and i0 is valid.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const vec3_key& k) { return x < k.time; });
  std::size_t i1 = static_cast<std::size_t>(hi - keys.begin());
  std::size_t i0 = i1 - 1;
  const auto& a = keys[i0];
  const auto& b = keys[i1];
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float s = (t - a.time) / dt;
  if (!smooth) return a.value + (b.value - a.value) * s;
  // The slope at an inner key is taken across its two neighbours. For times 0, 1, 3 with values 0,
  // 2, 6 the middle slope is 6 / 3 = 2.
  auto tangent = [&](std::size_t i) {
    if (i == 0 || i + 1 >= keys.size()) return vec3(0.0f);
    float span = keys[i + 1].time - keys[i - 1].time;
    return span > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / span : vec3(0.0f);
  };
  // Slopes are per second, so dt scales them to the segment. With the keys above, t = 0.5 gives
  // 0.5 * 2 - 0.125 * 2 = 0.75, where linear gives 1.
  float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * tangent(i0) + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * dt * tangent(i1);
}

// Takes no smooth flag: quaternion keys are slerped whatever the track's interpolation says.
quat animation_clip::sample(const std::vector<quat_key>& keys, float t) {
  if (keys.empty()) return math::identity;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const quat_key& k) { return x < k.time; });
  const auto& b = *hi;
  const auto& a = *(hi - 1);
  float dt = b.time - a.time;
  return dt > 0.0f ? math::slerp(a.value, b.value, (t - a.time) / dt) : b.value;
}

quat animation_clip::track::sample_rotation(float t) const {
  // Angles are interpolated before conversion, so keys of 0 and 360 degrees on one axis sweep
  // through the angles between them.
  if (!euler.empty()) return math::euler(animation_clip::sample(euler, t, smooth));
  return animation_clip::sample(rotation, t);
}

}  // namespace engine
