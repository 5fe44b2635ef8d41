/*
 * Reads the fold and pouch settings of a tube from JSON and applies them to its wall one vertex at
 * a time. A static initialiser hands the tube generator a factory under the name "folds"; the
 * factory parses and range-checks the settings once through folds_reader, then returns a function
 * that calls shape for a vertex. Folds, ridges and pouches each multiply the same radius factor,
 * so their effects compound where they overlap. The lower limits set while reading keep the
 * divisors in shape above zero.
 */
#include "colon/wall_folds.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/render/mesh_generator.hpp"
#include "platform/scene/data_error.hpp"

namespace pellimor {
namespace {
using json = nlohmann::json;
constexpr float c_fold_pi = 3.14159265358979f;

// Scene files and level walls give them as the tube's "folds".
const bool k_wall_folds_relief = [] {
  // The parsed folds are captured by value, so the returned function does not depend on the JSON
  // staying alive. A bad setting throws here, before a vertex is shaped.
  engine::mesh_generator::add_tube_relief("folds", [](const json& j, const std::string& where) {
    return [folds = wall_folds::read(j, where)](float s, float angle, float& k, engine::vec4& c) {
      folds.shape(s, angle, k, c);
    };
  });
  return true;
}();

struct folds_reader {
  const json& j;
  const std::string& where;

  // An empty key blames "folds" itself, while "depth" is reported as "folds.depth". Since this
  // never returns, the readers can use a value right after its check.
  [[noreturn]] void fail(const std::string& key, const std::string& msg) const {
    throw engine::data_error(where + ": mesh generator \"tube\", parameter \"folds" + (key.empty() ? "" : "." + key) +
                             "\": " + msg);
  }
  // A missing key gives the fallback without a range check, so a default has to lie within its own
  // limits.
  float number(const char* key, float fallback, float lo = -1e9f, float hi = 1e9f) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) fail(key, "expected a number");
    const float v = j[key].get<float>();
    if (v < lo || v > hi) fail(key, "out of range");
    return v;
  }
  int whole(const char* key, int fallback, int lo, int hi) const {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    // The test is on the value and not the JSON type: 3.0 passes as 3, while 3.5 is refused.
    if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>()) fail(key, "expected a whole number");
    // Range first: a float outside int's range must not reach the cast.
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) fail(key, "expected " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(d);
  }
  // The key must exist, because indexing a const JSON object with a missing key is undefined; read
  // checks contains first. Three components give an alpha of 1.
  engine::vec4 colour(const char* key) const {
    const json& v = j[key];
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) fail(key, "expected a colour [r, g, b(, a)]");
    for (auto& x : v)
      if (!x.is_number()) fail(key, "expected numbers");
    return engine::color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f)
        .to_vec4();
  }
};
}  // namespace

wall_folds wall_folds::read(const json& j, const std::string& where) {
  const folds_reader r{j, where};
  if (!j.is_object()) r.fail("", "expected an object");
  wall_folds f;
  f.spacing = r.number("spacing", f.spacing, 0.05f);
  f.depth = r.number("depth", f.depth, -1.0f, 0.95f);
  f.width = r.number("width", f.width, 0.01f);
  f.ridges = r.whole("ridges", f.ridges, 0, 64);
  f.ridge_depth = r.number("ridge_depth", f.ridge_depth, -1.0f, 0.95f);
  f.offset = r.number("offset", f.offset);
  f.tinted = j.contains("color");
  if (f.tinted) f.color = r.colour("color");
  if (j.contains("pouches")) {
    const json& list = j["pouches"];
    if (!list.is_array()) r.fail("pouches", "expected a list of pouches");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string here = "pouches[" + std::to_string(i) + "]";
      if (!list[i].is_object()) r.fail(here, "expected an object");
      const folds_reader pr{list[i], where};
      // A misspelt member is an error rather than a silent default. Keys that begin with an
      // underscore are let through unread.
      for (const auto& [key, value] : list[i].items()) {
        (void)value;
        if (key != "at" && key != "tube_angle" && key != "length" && key != "width" && key != "depth" && key[0] != '_')
          r.fail(here + "." + key, "not a member of a pouch");
      }
      if (!list[i].contains("at") || !list[i].contains("tube_angle")) r.fail(here, "needs \"at\" and \"tube_angle\"");
      wall_pouch pouch;
      pouch.at = pr.number("at", 0.0f);
      pouch.tube_angle = pr.number("tube_angle", 0.0f, -100.0f, 100.0f);
      pouch.length = pr.number("length", pouch.length, 0.05f, 1000.0f);
      // Given in degrees but stored in radians: the default 40 becomes about 0.698. The limit of
      // 179 keeps each side short of half a turn, so the bulge fades out before it meets itself
      // behind the tube.
      pouch.width = pr.number("width", 40.0f, 1.0f, 179.0f) * c_fold_pi / 180.0f;
      pouch.depth = pr.number("depth", pouch.depth, 0.0f, 2.0f);
      f.pouches.push_back(pouch);
    }
  }
  return f;
}

void wall_folds::shape(float s, float angle, float& k, engine::vec4& colour) const {
  // Finds the nearest fold and the distance to it. With spacing 3, offset 0 and s = 6.3, rel is
  // 2.1, index 2 and d 0.3; at width 0.6 that is halfway down the cosine, so bump is 0.5.
  const float rel = (s - offset) / spacing;
  const int index = static_cast<int>(std::lround(rel));
  const float d = std::fabs(rel - static_cast<float>(index)) * spacing;
  const float bump = d < width ? 0.5f * (1.0f + std::cos(c_fold_pi * d / width)) : 0.0f;
  // Ranges from 0.3 to 1 around the tube, so a fold never vanishes on its shallow side. The 2.1
  // radians per index turn the deep side from one fold to the next.
  const float strength = 0.65f + 0.35f * std::sin(angle + static_cast<float>(index) * 2.1f);
  const float amount = bump * strength;
  k *= 1.0f - depth * amount;
  // The fourth power narrows the bands: halfway between crest and trough only 0.0625 of the depth
  // is left. A whole number of ridges makes the pattern close after a full turn.
  if (ridges > 0) k *= 1.0f - ridge_depth * std::pow(0.5f + 0.5f * std::cos(static_cast<float>(ridges) * angle), 4.0f);
  if (tinted) {
    // Alpha carries the wall's water channel, so it is put back after the mix, and again after the
    // darkening of a pouch.
    const float keep_a = colour.a;
    colour = glm::mix(colour, color, engine::math::clamp01(amount));
    colour.a = keep_a;
  }
  for (const auto& p : pouches) {
    const float along = std::fabs(s - p.at) / (0.5f * p.length);
    if (along >= 1.0f) continue;
    // remainder takes the shorter way round, so a pouch can straddle the seam of the angle. For
    // angle 6.2 and tube_angle 0.1 the difference 6.1 becomes about -0.18.
    const float across = std::fabs(std::remainder(angle - p.tube_angle, 2.0f * c_fold_pi)) / p.width;
    if (across >= 1.0f) continue;
    // A smooth dome over the pouch's length and width.
    const float bulge = 0.25f * (1.0f + std::cos(c_fold_pi * along)) * (1.0f + std::cos(c_fold_pi * across));
    // bulge is 1 at the middle and 0 at the rim. At depth 0.5 the middle moves out to 1.5 times
    // the radius and its colour drops to 0.65.
    k *= 1.0f + p.depth * bulge;
    const float keep_a = colour.a;
    colour *= 1.0f - 0.35f * bulge;
    colour.a = keep_a;
  }
}

}  // namespace pellimor
