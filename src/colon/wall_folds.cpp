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

  [[noreturn]] void fail(const std::string& key, const std::string& msg) const {
    throw engine::data_error(where + ": mesh generator \"tube\", parameter \"folds" + (key.empty() ? "" : "." + key) +
                             "\": " + msg);
  }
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
    if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>()) fail(key, "expected a whole number");
    // Range first: a float outside int's range must not reach the cast.
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) fail(key, "expected " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(d);
  }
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
  return f;
}

void wall_folds::shape(float s, float angle, float& k, engine::vec4& colour) const {
  const float rel = (s - offset) / spacing;
  const int index = static_cast<int>(std::lround(rel));
  const float d = std::fabs(rel - static_cast<float>(index)) * spacing;
  const float bump = d < width ? 0.5f * (1.0f + std::cos(c_fold_pi * d / width)) : 0.0f;
  const float strength = 0.65f + 0.35f * std::sin(angle + static_cast<float>(index) * 2.1f);
  const float amount = bump * strength;
  k *= 1.0f - depth * amount;
  if (ridges > 0) k *= 1.0f - ridge_depth * std::pow(0.5f + 0.5f * std::cos(static_cast<float>(ridges) * angle), 4.0f);
  if (tinted) {
    const float keep_a = colour.a;
    colour = glm::mix(colour, color, engine::math::clamp01(amount));
    colour.a = keep_a;
  }
}

}  // namespace pellimor
