/*
 * Paints square textures from JSON descriptions and keeps them for reuse. get() looks a
 * description up in the cache; on a miss, make() reads its members through reader, picks the
 * generator by name and has fill() evaluate a function of u and v for every pixel. The noise
 * functions all draw on hash01 over wrapped lattice cells, which makes their patterns repeatable
 * and seamless. The cache owns the textures, so pointers from get() are valid only until
 * clear_cache().
 */
#include "platform/render/procedural_texture.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/math.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {
namespace {
using json = nlohmann::json;

std::map<std::string, std::unique_ptr<texture>>& made_textures() {
  static std::map<std::string, std::unique_ptr<texture>> c;
  return c;
}

// Integer hash noise: the same picture on every run and platform, and no draw on the game's
// random sequence.
float hash01(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow by definition, so negative coordinates and seeds are
  // fine here.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits, which a float holds exactly; the result runs from 0 to 1, both included.
  return static_cast<float>(h & 0xffffffu) / 16777215.0f;
}

// The % operator keeps the sign of i, so n is added before the second one: -1 with n = 8 gives 7.
int wrap(int i, int n) { return ((i % n) + n) % n; }
// The slope is zero at 0 and 1, so neighbouring noise cells meet without a crease.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise over [0,1)^2 with `cells` lattice cells per side, tiling at the edges.
float value_noise(float u, float v, int cells, int seed) {
  float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
  // Wrapping the corners makes the edges match: u = 0.95 with 4 cells gives x = 3.8, between
  // column 3 and column 4, which is column 0 again.
  auto at = [&](int i, int j) { return hash01(wrap(i, cells), wrap(j, cells), seed); };
  float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  return math::lerp(math::lerp(a, b, fx), math::lerp(c, d, fx), fy);
}

float fbm(float u, float v, int cells, int octaves, int seed) {
  float sum = 0.0f, amp = 0.5f, norm = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    // Each octave has twice the cells, half the weight and its own seed. Doubling keeps the cell
    // count whole, which the tiling needs.
    sum += value_noise(u, v, cells << o, seed + o * 101) * amp;
    norm += amp;
    amp *= 0.5f;
  }
  // Dividing by the summed weights, 0.875 for three octaves, brings the result back to 0..1. At
  // least one octave is required, or this is 0 / 0.
  return sum / norm;
}

// Distances to the nearest and second-nearest feature points, in cell units, tiling.
void worley(float u, float v, int cells, int seed, float& f1, float& f2) {
  float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  f1 = f2 = 1e9f;
  // A feature point can lie anywhere in its cell, so the nearest one may belong to a neighbouring
  // cell.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      int gx = cx + i, gy = cy + j;
      // The hash takes the wrapped cell, but the position below uses the unwrapped one: a point
      // across the border is the same as on the far side, yet measured at its short distance.
      int wx = wrap(gx, cells), wy = wrap(gy, cells);
      float px = static_cast<float>(gx) + hash01(wx, wy, seed);
      float py = static_cast<float>(gy) + hash01(wx, wy, seed + 17);
      float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      if (d < f1) {
        // The former nearest point becomes the second nearest.
        f2 = f1;
        f1 = d;
      } else if (d < f2) {
        f2 = d;
      }
    }
}

float smoothstep(float a, float b, float x) {
  float t = math::clamp01((x - a) / (b - a));
  return t * t * (3.0f - 2.0f * t);
}

// Typed access to a description's members: a missing one gives the fallback, a wrong one throws an
// error with its name. Holds references only, so it must not outlive the description.
struct reader {
  const json& j;
  const std::string& where;
  [[noreturn]] void fail(const std::string& key, const std::string& msg) const {
    throw data_error(where + ": texture member \"" + key + "\": " + msg);
  }
  int integer(const char* key, int fallback, int lo, int hi) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number_integer()) fail(key, "expected an integer");
    int v = j[key].get<int>();
    if (v < lo || v > hi) fail(key, "expected " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
  }
  float number(const char* key, float fallback) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) fail(key, "expected a number");
    return j[key].get<float>();
  }
  vec4 colour(const char* key, vec4 fallback) const {
    if (!j.contains(key)) return fallback;
    const json& c = j[key];
    if (!c.is_array() || (c.size() != 3 && c.size() != 4)) fail(key, "expected a colour [r, g, b(, a)]");
    for (auto& x : c)
      if (!x.is_number()) fail(key, "expected numbers");
    return vec4(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f);
  }
};

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128. Clamping first keeps values beyond
// 0..1 from wrapping around in the byte.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(math::clamp01(v) * 255.0f)); }

template <class F> void fill(texture& t, F&& f) {
  auto& px = t.edit_pixels();
  const int w = t.width(), h = t.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875, so u and v
      // stay strictly between 0 and 1.
      vec4 c = f((static_cast<float>(x) + 0.5f) / static_cast<float>(w), (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
      std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
      px[i] = to_byte(c.r);
      px[i + 1] = to_byte(c.g);
      px[i + 2] = to_byte(c.b);
      px[i + 3] = to_byte(c.a);
    }
}

std::unique_ptr<texture> make(const json& j, const std::string& where) {
  reader r{j, where};
  if (!j.contains("generator") || !j["generator"].is_string()) r.fail("generator", "expected a generator name");
  const std::string g = j["generator"].get<std::string>();
  const int size = r.integer("size", g == "soft_circle" ? 32 : (g == "solid" ? 4 : 128), 1, 2048);
  const int seed = r.integer("seed", 1, -1000000, 1000000);
  auto t = std::make_unique<texture>(size, size);
  // Defaults; a generator may change them, and the description's own "filter" and "wrap" are
  // applied last so that they win.
  t->set_filter(filter_mode::point);
  t->set_wrap(wrap_mode::repeat);

  if (g == "flesh") {
    const vec4 base = r.colour("color", vec4(0.96f, 0.8f, 0.78f, 1));
    const vec4 dark = r.colour("dark", vec4(0.62f, 0.22f, 0.26f, 1));
    const vec4 vein = r.colour("vein", vec4(0.42f, 0.04f, 0.12f, 1));
    const float veins = r.number("veins", 1.0f);
    fill(*t, [&](float u, float v) {
      float m = fbm(u, v, 4, 4, seed);
      float f1, f2;
      worley(u, v, 9, seed + 5, f1, f2);
      // Middling noise of 0.5 gives 0.7, so the base colour outweighs the dark one.
      vec4 c = glm::mix(dark, base, math::clamp01(0.25f + 0.9f * m));
      c *= 0.88f + 0.12f * smoothstep(0.0f, 0.6f, f1);  // soft pits of the mucosa
      // Folds the noise into ridges that peak at 1 where it crosses 0.5. Noise of 0.45 gives 0.9,
      // just where the first threshold below begins, so only thin winding lines remain.
      float r1 = 1.0f - std::fabs(2.0f * fbm(u, v, 5, 3, seed + 31) - 1.0f);
      float r2 = 1.0f - std::fabs(2.0f * fbm(u, v, 11, 2, seed + 57) - 1.0f);
      // The finer veins reach 0.7 of the strength of the coarse ones, and the larger value wins
      // where they cross. With "veins" at 0 there are none.
      float k = std::max(smoothstep(0.90f, 0.985f, r1), 0.7f * smoothstep(0.93f, 0.99f, r2)) * veins;
      c = glm::mix(c, vein, math::clamp01(k));
      // The darkening above scaled alpha too, so it is set back to opaque.
      c.a = 1.0f;
      return c;
    });
  } else if (g == "caustics") {
    const vec4 col = r.colour("color", vec4(0.85f, 0.92f, 1.0f, 1));
    const int cells = r.integer("cells", 6, 1, 256);
    fill(*t, [&](float u, float v) {
      float a1, a2, b1, b2;
      worley(u, v, cells, seed, a1, a2);
      worley(u, v, cells * 2, seed + 9, b1, b2);
      // Soft bright rims around dark cells, a finer layer over a coarser one.
      float e = 0.65f * (1.0f - smoothstep(0.0f, 0.35f, a2 - a1)) + 0.35f * (1.0f - smoothstep(0.0f, 0.3f, b2 - b1));
      // a2 - a1 is 0 midway between two feature points, so e is 1 where both layers have a rim.
      // Squaring narrows the rims, and 0.15 remains in the dark cells: e = 0.5 gives 0.3625. The
      // same value goes into alpha, in place of the colour's own.
      float k = 0.15f + 0.85f * e * e;
      return vec4(col.r * k, col.g * k, col.b * k, k);
    });
  } else if (g == "noise") {
    const vec4 from = r.colour("from", vec4(0, 0, 0, 1)), to = r.colour("to", vec4(1));
    const int cells = r.integer("cells", 8, 1, 256), octaves = r.integer("octaves", 3, 1, 8);
    fill(*t, [&](float u, float v) { return glm::mix(from, to, fbm(u, v, cells, octaves, seed)); });
  } else if (g == "checker") {
    const vec4 from = r.colour("from", vec4(0, 0, 0, 1)), to = r.colour("to", vec4(1));
    const int cells = r.integer("cells", 8, 1, 1024);
    fill(*t, [&](float u, float v) {
      int cx = static_cast<int>(u * static_cast<float>(cells)), cy = static_cast<int>(v * static_cast<float>(cells));
      // Cells with an even coordinate sum, such as the first, take "from".
      return ((cx + cy) & 1) ? to : from;
    });
  } else if (g == "solid") {
    const vec4 c = r.colour("color", vec4(1));
    fill(*t, [&](float, float) { return c; });
  } else if (g == "gradient") {
    const vec4 from = r.colour("from", vec4(0, 0, 0, 1)), to = r.colour("to", vec4(1));
    fill(*t, [&](float, float v) { return glm::mix(from, to, v); });
  } else if (g == "soft_circle") {
    const float hardness = math::clamp01(r.number("hardness", 0.3f));
    fill(*t, [&](float u, float v) {
      // Doubled so that 1 falls on the middle of each edge; the corners lie beyond it and are
      // fully transparent.
      float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.0f;
      float a = 1.0f - smoothstep(hardness, 1.0f, d);
      return vec4(1, 1, 1, a);
    });
    // Repeating would let bilinear filtering blend in the opposite border.
    t->set_wrap(wrap_mode::clamp);
  } else if (g == "splat") {
    fill(*t, [&](float u, float v) {
      float dx = u - 0.5f, dy = v - 0.5f;
      float d = std::sqrt(dx * dx + dy * dy) * 2.0f;
      // Maps the full turn to 0..1, so the tiling noise closes the rim without a jump where atan2
      // goes from pi to -pi.
      float ang = std::atan2(dy, dx) / (2.0f * 3.14159265f) + 0.5f;
      // The weights add up to 1, so the rim lies between 0.55 and 1 and the splat does not cross
      // the square's edge.
      float rim = 0.55f + 0.35f * value_noise(ang, 0.5f, 12, seed) + 0.1f * value_noise(ang, 0.5f, 31, seed + 3);
      return vec4(1, 1, 1, 1.0f - smoothstep(rim - 0.08f, rim, d));
    });
    t->set_wrap(wrap_mode::clamp);
  } else {
    r.fail("generator", "unknown texture generator \"" + g + "\"");
  }
  if (j.contains("filter")) {
    std::string f = j["filter"].is_string() ? j["filter"].get<std::string>() : "";
    if (f == "point") t->set_filter(filter_mode::point);
    else if (f == "bilinear") t->set_filter(filter_mode::bilinear);
    else r.fail("filter", "expected \"point\" or \"bilinear\"");
  }
  if (j.contains("wrap")) {
    std::string w = j["wrap"].is_string() ? j["wrap"].get<std::string>() : "";
    if (w == "repeat") t->set_wrap(wrap_mode::repeat);
    else if (w == "clamp") t->set_wrap(wrap_mode::clamp);
    else r.fail("wrap", "expected \"repeat\" or \"clamp\"");
  }
  t->set_name("generated:" + g);
  return t;
}

}  // namespace

texture* procedural_texture::get(const json& desc, const std::string& where) {
  if (!desc.is_object()) throw data_error(where + ": a generated texture must be an object");
  json key_desc = desc;
  // Tiling and offset do not affect the pixels, so descriptions that differ only in these share
  // one texture.
  key_desc.erase("tiling");
  key_desc.erase("offset");
  // Object members are dumped in sorted order, so the order they were written in does not matter.
  // A default spelled out still makes a separate entry.
  std::string key = key_desc.dump();
  auto& c = made_textures();
  if (auto it = c.find(key); it != c.end()) return it->second.get();
  // Throws on a bad description before anything is cached.
  auto t = make(key_desc, where);
  // The function holds its own copies, as it outlives this call. Running make() again yields the
  // same pixels, since the noise depends only on the description.
  t->set_pixel_source([key_desc, where] { return make(key_desc, where)->pixels(); });
  auto* raw = t.get();
  c[key] = std::move(t);
  return raw;
}

void procedural_texture::clear_cache() { made_textures().clear(); }

}  // namespace engine
