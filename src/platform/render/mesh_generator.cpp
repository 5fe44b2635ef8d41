/*
 * Builds meshes from JSON descriptions. The "generator" name selects a function from a table; that
 * function reads its parameters, reporting bad ones as data errors, and appends vertices and
 * triangles to the mesh through a small builder. A "group" instead builds its members recursively
 * and joins their arrays. Either way a common pass follows, which applies colour, gradient, noise,
 * inversion, flat shading and transform in that order and then refreshes the bounds. Generators,
 * tube reliefs and a cache of shared meshes sit in maps that last as long as the program, so
 * additions must be registered before a description uses them.
 */
#include "platform/render/mesh_generator.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/math.hpp"
#include "platform/core/path_curve.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {
namespace {
using json = nlohmann::json;
constexpr float pi = 3.14159265358979f;
// Far above any model or tube (a level's wall is some ten thousand vertices), so that a typing
// mistake is a data error rather than minutes of building.
constexpr std::size_t c_max_vertices = 1000000;
constexpr int c_max_tube_rings = 20000;
constexpr float c_max_tube_length = 10000.0f;

// Declared ahead because generate_into() looks generators up before the definition further down.
std::map<std::string, mesh_generator::function>& table();

// Keyed by the tube parameter that switches a relief on. The map is created on first call, so
// registration from another file's static initialiser does not depend on initialisation order.
std::map<std::string, mesh_generator::tube_relief_reader>& tube_reliefs() {
  static std::map<std::string, mesh_generator::tube_relief_reader> r;
  return r;
}

// Typed access to one description, with limits and error texts in one place. It holds references,
// so it must not outlive the JSON and the string it was made from. Reads test contains() first,
// because operator[] on a const json object needs the key to be present.
struct params {
  const json& j;
  const std::string& where;

  // Throws rather than returns, so callers can go straight on to use the value they have just
  // tested. An object without its own generator name, such as the nested "gradient", shows up as
  // "?".
  [[noreturn]] void fail(const std::string& key, const std::string& msg) const {
    std::string gen = j.contains("generator") && j["generator"].is_string() ? j["generator"].get<std::string>() : "?";
    throw data_error(where + ": mesh generator \"" + gen + "\", parameter \"" + key + "\": " + msg);
  }
  bool has(const char* key) const { return j.contains(key); }
  // The fallback is returned without a range test, which lets a caller mark absence with a value
  // outside the limits: "chunk_length" falls back to 0 although its lower limit is 0.01.
  float number(const char* key, float fallback, float lo = -1e9f, float hi = 1e9f) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) fail(key, "expected a number");
    float v = j[key].get<float>();
    if (v < lo || v > hi) fail(key, "out of range");
    return v;
  }
  int integer(const char* key, int fallback, int lo, int hi) const {
    return j.contains(key) ? whole_of(j[key], key, lo, hi) : fallback;
  }
  // Accepts any JSON number without a fraction, so 16.0 passes as 16 and 16.5 is refused. The
  // limits are inclusive.
  int whole_of(const json& v, const char* key, int lo, int hi) const {
    if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>()) fail(key, "expected a whole number");
    // Range first: a float outside int's range must not reach the cast.
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) fail(key, "expected " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(d);
  }
  // The count comes in as a double so that callers can multiply large factors without integer
  // overflow. The cap at 1e18 keeps the cast in the message within long long.
  void check_vertices(const char* key, double count) const {
    if (count > static_cast<double>(c_max_vertices))
      fail(key, "makes " + std::to_string(static_cast<long long>(std::min(count, 1e18))) + " vertices, more than " +
                    std::to_string(c_max_vertices));
  }
  bool flag(const char* key, bool fallback) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) fail(key, "expected true or false");
    return j[key].get<bool>();
  }
  vec3 vec3_of(const json& v, const std::string& key) const {
    // One number fills the three components: a size of 2 means (2, 2, 2).
    if (v.is_number()) return vec3(v.get<float>());
    if (!v.is_array() || v.size() != 3) fail(key, "expected [x, y, z]");
    for (auto& x : v)
      if (!x.is_number()) fail(key, "expected numbers");
    return vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  }
  vec3 v3(const char* key, vec3 fallback) const { return j.contains(key) ? vec3_of(j[key], key) : fallback; }
  vec2 v2(const char* key, vec2 fallback) const {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (v.is_number()) return vec2(v.get<float>());
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) fail(key, "expected [x, y]");
    return vec2(v[0].get<float>(), v[1].get<float>());
  }
  // Three or four numbers; alpha is 1 when left out. The components are not limited to 0..1 here.
  color color_of(const json& v, const std::string& key) const {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) fail(key, "expected a colour [r, g, b(, a)]");
    for (auto& x : v)
      if (!x.is_number()) fail(key, "expected numbers");
    return color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f);
  }
  color col(const char* key, color fallback) const { return j.contains(key) ? color_of(j[key], key) : fallback; }
};

// Values along a length: evenly spaced, or keyed by t in 0..1.
struct profile {
  std::vector<std::pair<float, vec4>> keys;
  bool empty() const { return keys.empty(); }
  // Interpolates linearly between neighbouring keys and holds the end values outside them. With
  // keys (0, 1) and (1, 3), t = 0.25 gives 1.5. The keys must be sorted. Two keys at the same t
  // make a step: at that t the earlier one counts, just past it the later one.
  vec4 at(float t) const {
    if (keys.empty()) return vec4(1.0f);
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i)
      if (t <= keys[i].first) {
        float span = keys[i].first - keys[i - 1].first;
        float f = span > 0 ? (t - keys[i - 1].first) / span : 1.0f;
        return glm::mix(keys[i - 1].second, keys[i].second, f);
      }
    return keys.back().second;
  }
};

// A missing parameter gives an empty profile, which gen_tube() takes as "not set"; an empty list
// is an error. The value fills all four components and is read back through x.
profile read_float_profile(const params& p, const char* key) {
  profile out;
  if (!p.has(key)) return out;
  const json& a = p.j[key];
  if (!a.is_array() || a.empty()) p.fail(key, "expected a list of numbers or [t, value] pairs");
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].is_number()) {
      // A plain number gets its place from its index: [1, 2, 4] lands at t = 0, 0.5 and 1. A
      // single number sits at 0 and, through the clamping in at(), holds for the whole length.
      // Plain numbers and pairs may be mixed.
      float t = a.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(a.size() - 1);
      out.keys.push_back({t, vec4(a[i].get<float>())});
    } else if (a[i].is_array() && a[i].size() == 2 && a[i][0].is_number() && a[i][1].is_number()) {
      out.keys.push_back({a[i][0].get<float>(), vec4(a[i][1].get<float>())});
    } else {
      p.fail(key, "expected numbers or [t, value] pairs");
    }
  }
  // The stable sort keeps the listed order of keys with equal t, and that order decides which side
  // of a step each value takes.
  std::stable_sort(out.keys.begin(), out.keys.end(), [](auto& x, auto& y) { return x.first < y.first; });
  return out;
}

profile read_color_profile(const params& p, const char* key) {
  profile out;
  if (!p.has(key)) return out;
  const json& a = p.j[key];
  if (!a.is_array() || a.empty()) p.fail(key, "expected a list of colours");
  // Five numbers mean [t, r, g, b, a], but just when every entry has five. In a mixed list the
  // five-number entries reach color_of(), which refuses them.
  bool keyed = std::all_of(a.begin(), a.end(), [](const json& e) { return e.is_array() && e.size() == 5; });
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (keyed) {
      if (!a[i][0].is_number()) p.fail(key, "expected [t, r, g, b, a]");
      json c = json::array({a[i][1], a[i][2], a[i][3], a[i][4]});
      out.keys.push_back({a[i][0].get<float>(), p.color_of(c, key).to_vec4()});
    } else {
      float t = a.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(a.size() - 1);
      out.keys.push_back({t, p.color_of(a[i], key).to_vec4()});
    }
  }
  std::stable_sort(out.keys.begin(), out.keys.end(), [](auto& x, auto& y) { return x.first < y.first; });
  return out;
}

// A coordinate's noise cell as an unsigned number; anything past int's range shares a cell.
std::uint32_t cell_of(float x) {
  const double d = std::floor(static_cast<double>(x));
  // Written as a negated test so that NaN, which fails both comparisons, also ends up in cell 0.
  if (!(d > -2147483648.0 && d < 2147483648.0)) return 0;
  // Going through a signed 64-bit value makes negative cells wrap in a defined way: -1 becomes
  // 4294967295.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
}

// Mixes two cell numbers and a seed into a repeatable value from 0 to 1, both ends included.
// Unsigned arithmetic wraps by definition, and the low 24 bits are used because a float holds them
// exactly.
float hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  std::uint32_t h = a * 374761393u + b * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffffu) / 16777215.0f;
}

// Value noise wrapping around in u (around the tube), open along v.
float wrap_noise(float u, float v, int cells_u, std::uint32_t seed) {
  // u is 0..1 and v a bounded length, so both floors fit an int.
  float x = u * static_cast<float>(cells_u);
  const float fx0 = std::floor(x), fy0 = std::floor(v);
  int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
  float fx = x - fx0, fy = v - fy0;
  // Smoothstep easing: the slope is zero at the cell borders, so neighbouring cells join without a
  // visible kink.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int k) {
    // The double modulo also brings negative columns into 0..cells_u-1. With 7 cells, u = 1 gives
    // column 7, which wraps to 0, so the noise at the end of the turn equals that at its start.
    int w = ((i % cells_u) + cells_u) % cells_u;
    return hash01(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(k + 100000), seed);
  };
  float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  return math::lerp(math::lerp(a, b, fx), math::lerp(c, d, fx), fy);
}

// Appends to a mesh's arrays. Positions, normals, uvs and colours run in parallel, so new vertices
// should go through add(), which grows the four together. The members refer to the mesh's own
// vectors; an element's address may change as they grow, which is why vertices are passed around
// as indices.
struct builder {
  mesh& m;
  std::vector<vec3>& pos;
  std::vector<vec3>& nrm;
  std::vector<vec2>& uv;
  std::vector<color>& col;
  std::vector<std::uint32_t>& tri;
  // Given to each vertex that add() appends from now on; set it before the call to colour a single
  // vertex.
  color tint;

  explicit builder(mesh& out, color c = color())
      : m(out), pos(out.edit_vertices()), nrm(out.edit_normals()), uv(out.edit_uvs()), col(out.edit_colors()),
        tri(out.edit_triangles()), tint(c) {}

  std::uint32_t add(const vec3& p, const vec3& n, const vec2& t) {
    pos.push_back(p);
    nrm.push_back(n);
    uv.push_back(t);
    col.push_back(tint);
    return static_cast<std::uint32_t>(pos.size() - 1);
  }
  // Skips triangles with no area (the poles of a sphere, the apex of a cone).
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The length of the cross product is twice the area. The vertices stay in the mesh even when
    // their triangle is dropped.
    if (glm::length(glm::cross(pos[b] - pos[a], pos[c] - pos[a])) < 1e-12f) return;
    tri.push_back(a);
    tri.push_back(b);
    tri.push_back(c);
  }
  // Takes the corners in order round the edge and splits along a-c. If one edge has shrunk to a
  // point, one of the two triangles has no area and is dropped, and the other still closes the
  // surface.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // Turns every triangle from `first` on so that its front faces along its vertices' normals.
  void orient(std::size_t first = 0) {
    // The normals must be in place before this runs. Generators can then emit corners in either
    // winding and let the comparison below settle it. `first` counts indices, not triangles, and
    // should come from tri.size() before the new triangles were added.
    for (std::size_t i = first; i + 2 < tri.size(); i += 3) {
      vec3 f = glm::cross(pos[tri[i + 1]] - pos[tri[i]], pos[tri[i + 2]] - pos[tri[i]]);
      vec3 n = nrm[tri[i]] + nrm[tri[i + 1]] + nrm[tri[i + 2]];
      if (glm::dot(f, n) < 0.0f) std::swap(tri[i + 1], tri[i + 2]);
    }
  }
};

// A profile turned about the y axis: each point is (radius, y), its normal (radial, y) and v.
struct lathe_point {
  // The normal need not have unit length, since lathe() normalises it, but it must not be zero.
  float radius, y, normal_r, normal_y, v;
};
// Lays one row of segments + 1 vertices per profile point and joins neighbouring rows with quads.
// A sphere with 12 segments and 8 rings has 9 points and so 9 * 13 = 117 vertices. The profile is
// a copy because near-zero radii are snapped to 0 below: sin(pi) in float misses zero slightly.
void lathe(builder& b, std::vector<lathe_point> profile, int segments, const params& p) {
  p.check_vertices("segments", static_cast<double>(profile.size()) * (segments + 1));
  // Poles meet exactly, so that their triangles have no area and are left out.
  for (auto& point : profile)
    if (std::fabs(point.radius) < 1e-5f) point.radius = 0.0f;
  // The builder may already hold vertices, so row indices are counted from here.
  const std::uint32_t base = static_cast<std::uint32_t>(b.pos.size());
  const int cols = segments + 1;
  for (const auto& point : profile)
    for (int c = 0; c <= segments; ++c) {
      float a = 2.0f * pi * static_cast<float>(c) / static_cast<float>(segments);
      vec3 dir(std::cos(a), 0.0f, std::sin(a));
      vec3 n = glm::normalize(dir * point.normal_r + vec3(0, point.normal_y, 0));
      b.add(dir * point.radius + vec3(0, point.y, 0), n, vec2(static_cast<float>(c) / static_cast<float>(segments), point.v));
    }
  std::size_t first = b.tri.size();
  for (std::size_t r = 0; r + 1 < profile.size(); ++r)
    for (int c = 0; c < segments; ++c) {
      std::uint32_t i0 = base + static_cast<std::uint32_t>(r * cols + c);
      std::uint32_t i1 = i0 + 1, i2 = i0 + static_cast<std::uint32_t>(cols) + 1, i3 = i0 + static_cast<std::uint32_t>(cols);
      b.quad(i0, i1, i2, i3);
    }
  b.orient(first);
}

// A flat fan with vertices of its own, so that a cap keeps its straight normal and does not share
// the side's at the rim. ny is 1 or -1, and orient() turns the fan to match. The uvs place the
// disc as a circle in the unit square.
void disc_at(builder& b, float radius, float y, float ny, int segments) {
  std::size_t first = b.tri.size();
  std::uint32_t centre = b.add(vec3(0, y, 0), vec3(0, ny, 0), vec2(0.5f));
  std::uint32_t start = static_cast<std::uint32_t>(b.pos.size());
  for (int c = 0; c <= segments; ++c) {
    float a = 2.0f * pi * static_cast<float>(c) / static_cast<float>(segments);
    b.add(vec3(std::cos(a) * radius, y, std::sin(a) * radius), vec3(0, ny, 0),
          vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
  }
  for (int c = 0; c < segments; ++c) b.triangle(centre, start + static_cast<std::uint32_t>(c), start + static_cast<std::uint32_t>(c) + 1);
  b.orient(first);
}

// Each face has its own four vertices, 24 in all, so the edges stay sharp.
void gen_box(const params& p, mesh& m) {
  builder b(m);
  vec3 h = p.v3("size", vec3(1.0f)) * 0.5f;
  const vec3 axes[3] = {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)};
  for (int a = 0; a < 3; ++a)
    for (float s : {1.0f, -1.0f}) {
      vec3 n = axes[a] * s;
      // The next two axes in cyclic order span the face: for y they are z and x. Opposite faces
      // use the same pair, which winds one of them the wrong way until orient() flips it.
      vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
      // Multiplying by the axis picks out one half-size: size (2, 4, 6) puts the centre of the +y
      // face at (0, 2, 0).
      vec3 c = n * h;
      vec3 du = u * h, dv = v * h;
      std::size_t first = b.tri.size();
      auto i0 = b.add(c - du - dv, n, vec2(0, 0));
      auto i1 = b.add(c + du - dv, n, vec2(1, 0));
      auto i2 = b.add(c + du + dv, n, vec2(1, 1));
      auto i3 = b.add(c - du + dv, n, vec2(0, 1));
      b.quad(i0, i1, i2, i3);
      b.orient(first);
    }
}

void gen_plane(const params& p, mesh& m) {
  builder b(m);
  vec2 size = p.v2("size", vec2(1.0f));
  int nx = 1, nz = 1;
  if (p.has("subdivisions")) {
    const json& sd = p.j["subdivisions"];
    if (!(sd.is_number() || (sd.is_array() && sd.size() == 2))) p.fail("subdivisions", "expected [x, z]");
    // A single number serves both directions. Each may go up to 4096, but both at that limit would
    // make over 16 million vertices, so the product is checked separately below.
    nx = p.whole_of(sd.is_array() ? sd[0] : sd, "subdivisions", 1, 4096);
    nz = p.whole_of(sd.is_array() ? sd[1] : sd, "subdivisions", 1, 4096);
  }
  p.check_vertices("subdivisions", static_cast<double>(nx + 1) * (nz + 1));
  for (int z = 0; z <= nz; ++z)
    for (int x = 0; x <= nx; ++x) {
      float u = static_cast<float>(x) / static_cast<float>(nx), v = static_cast<float>(z) / static_cast<float>(nz);
      b.add(vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y), vec3(0, 1, 0), vec2(u, v));
    }
  for (int z = 0; z < nz; ++z)
    for (int x = 0; x < nx; ++x) {
      // Rows hold nx + 1 vertices. With nx = 2, the cell x = 1, z = 1 starts at 4 and has the
      // corners 4, 5, 8 and 7.
      std::uint32_t i0 = static_cast<std::uint32_t>(z * (nx + 1) + x);
      b.quad(i0, i0 + 1, i0 + static_cast<std::uint32_t>(nx) + 2, i0 + static_cast<std::uint32_t>(nx) + 1);
    }
  b.orient();
}

void gen_disc(const params& p, mesh& m) {
  builder b(m);
  float r = p.number("radius", 0.5f, 0.0f);
  int seg = p.integer("segments", 16, 3, 1024);
  disc_at(b, r, 0.0f, 1.0f, seg);
  // The back is a second disc and not just extra triangles, because its vertices need the opposite
  // normal.
  if (p.flag("double_sided", false)) disc_at(b, r, 0.0f, -1.0f, seg);
}

void gen_sphere(const params& p, mesh& m) {
  builder b(m);
  float r = p.number("radius", 0.5f, 0.0f);
  int seg = p.integer("segments", 12, 3, 1024), rings = p.integer("rings", 8, 2, 1024);
  std::vector<lathe_point> prof;
  // Walks half a circle from the top pole to the bottom one, with v falling from 1 to 0. The
  // normal comes from the angle and not from the scaled position, so it has a direction even with
  // radius 0.
  for (int k = 0; k <= rings; ++k) {
    float phi = pi * static_cast<float>(k) / static_cast<float>(rings);
    prof.push_back({std::sin(phi) * r, std::cos(phi) * r, std::sin(phi), std::cos(phi), 1.0f - static_cast<float>(k) / static_cast<float>(rings)});
  }
  lathe(b, prof, seg, p);
}

void gen_capsule(const params& p, mesh& m) {
  builder b(m);
  float r = p.number("radius", 0.5f, 0.0f);
  // The height includes both domes and is raised to at least the diameter, which keeps yc from
  // going negative. With the defaults h = 2, r = 0.5 and yc = 0.5, so the straight part runs from
  // y = -0.5 to 0.5.
  float h = std::max(p.number("height", 2.0f, 0.0f), 2.0f * r);
  int seg = p.integer("segments", 12, 3, 1024), rings = p.integer("rings", 4, 1, 512);
  float yc = h * 0.5f - r;
  std::vector<lathe_point> prof;
  for (int k = 0; k <= rings; ++k) {
    float phi = 0.5f * pi * static_cast<float>(k) / static_cast<float>(rings);
    float y = std::cos(phi) * r + yc;
    prof.push_back({std::sin(phi) * r, y, std::sin(phi), std::cos(phi), 0.5f + y / h});
  }
  // The lower dome starts with an equator row of its own. The quads between the two equator rows
  // form the straight side; if the height equals the diameter the rows coincide and those quads
  // are dropped.
  for (int k = 0; k <= rings; ++k) {
    float phi = 0.5f * pi + 0.5f * pi * static_cast<float>(k) / static_cast<float>(rings);
    float y = std::cos(phi) * r - yc;
    prof.push_back({std::sin(phi) * r, y, std::sin(phi), std::cos(phi), 0.5f + y / h});
  }
  lathe(b, prof, seg, p);
}

void cylinder_like(builder& b, float r_bottom, float r_top, float h, int seg, bool cap_bottom, bool cap_top,
                   const params& p) {
  // The side normal leans with the slope of the side.
  vec2 n = glm::normalize(vec2(h, r_bottom - r_top));
  // Two profile points make the side. For a cone of radius 0.5 and height 1 the normal is (1, 0.5)
  // normalised, about (0.89, 0.45), tilted up by the taper.
  lathe(b, {{r_bottom, -h * 0.5f, n.x, n.y, 0.0f}, {r_top, h * 0.5f, n.x, n.y, 1.0f}}, seg, p);
  if (cap_bottom && r_bottom > 0) disc_at(b, r_bottom, -h * 0.5f, -1.0f, seg);
  if (cap_top && r_top > 0) disc_at(b, r_top, h * 0.5f, 1.0f, seg);
}

void gen_cylinder(const params& p, mesh& m) {
  builder b(m);
  float r = p.number("radius", 0.5f, 0.0f);
  // "radius" serves as the default for both ends, so a taper needs just the end that differs.
  float rb = p.number("radius_bottom", r, 0.0f), rt = p.number("radius_top", r, 0.0f);
  bool caps = p.flag("caps", true);
  cylinder_like(b, rb, rt, p.number("height", 2.0f, 0.0f), p.integer("segments", 12, 3, 1024), caps, caps, p);
}

void gen_cone(const params& p, mesh& m) {
  builder b(m);
  // The apex is a full row of coinciding vertices, each with the normal of its own direction, so
  // the shading keeps following the side up to the tip.
  cylinder_like(b, p.number("radius", 0.5f, 0.0f), 0.0f, p.number("height", 1.0f, 0.0f),
                p.integer("segments", 12, 3, 1024), p.flag("cap", true), false, p);
}

void gen_torus(const params& p, mesh& m) {
  builder b(m);
  float R = p.number("radius", 0.5f, 0.0f), r = p.number("tube_radius", 0.15f, 0.0f);
  int seg = p.integer("segments", 16, 3, 1024), ts = p.integer("tube_segments", 8, 3, 1024);
  std::vector<lathe_point> prof;
  // The profile is a closed circle whose last point repeats the first with v = 1, for the same
  // reason as the doubled column in lathe().
  for (int k = 0; k <= ts; ++k) {
    float a = 2.0f * pi * static_cast<float>(k) / static_cast<float>(ts);
    prof.push_back({R + r * std::cos(a), r * std::sin(a), std::cos(a), std::sin(a), static_cast<float>(k) / static_cast<float>(ts)});
  }
  lathe(b, prof, seg, p);
}

// Sweeps a ring of vertices along a curve through the points. Indices are computed as r * cols + c
// without an offset, so the mesh must be empty on entry.
void gen_tube(const params& p, mesh& m) {
  if (!p.has("points") || !p.j["points"].is_array() || p.j["points"].size() < 2)
    p.fail("points", "a tube needs at least two points");
  std::vector<vec3> ctrl;
  for (auto& e : p.j["points"]) ctrl.push_back(p.vec3_of(e, "points"));
  for (std::size_t i = 1; i < ctrl.size(); ++i)
    if (glm::length(ctrl[i] - ctrl[i - 1]) < 1e-6f) p.fail("points", "two consecutive points coincide");

  // Rings at even arc lengths along the path.
  const path_curve curve(ctrl, p.flag("smooth", true));
  const float length = curve.length();
  // The negated comparison also catches a NaN length, before it reaches the conversion to a ring
  // count.
  if (!(length <= c_max_tube_length))
    p.fail("points", "the path is " + std::to_string(length) + " units long, more than " +
                         std::to_string(static_cast<int>(c_max_tube_length)));
  auto at_length = [&](float s) { return curve.point_at(s); };

  const float radius = p.number("radius", 1.0f, 0.0f);
  const int seg = p.integer("segments", 16, 3, 1024);
  // Without "rings", a path 10 units long at the default 4 gets lround(40) + 1 = 41 rings, that is
  // 40 gaps.
  const float rpu = p.number("rings_per_unit", 4.0f, 0.01f, 1000.0f);
  // length and rings_per_unit are bounded, so their product fits an int.
  const int rings = p.has("rings") ? p.integer("rings", 2, 2, c_max_tube_rings)
                                   : std::max(2, static_cast<int>(std::lround(length * rpu)) + 1);
  // Just the derived count can trip this; an explicit "rings" has already been limited by
  // integer().
  if (rings > c_max_tube_rings)
    p.fail("rings_per_unit", "makes " + std::to_string(rings) + " rings, more than " + std::to_string(c_max_tube_rings));
  p.check_vertices("segments", static_cast<double>(rings) * (seg + 1));
  const bool inward = p.flag("inward", true);
  const vec2 uvs = p.v2("uv_scale", vec2(1.0f, 0.25f));
  const float noise = p.number("noise", 0.0f, 0.0f, 1.0f);
  const std::uint32_t seed = static_cast<std::uint32_t>(p.integer("seed", 1, -1000000, 1000000));
  // radius_profile multiplies the radius, "colors" replaces "color", and alpha_profile then
  // replaces the alpha of whichever was used.
  const profile radius_profile = read_float_profile(p, "radius_profile");
  const profile alpha_profile = read_float_profile(p, "alpha_profile");
  const profile color_profile = read_color_profile(p, "colors");
  const color base = p.col("color", color(0.85f, 0.42f, 0.42f, 0.0f));

  std::vector<mesh_generator::tube_relief> reliefs;
  // A relief is active when its parameter is present. Its reader turns the JSON into a function
  // called per vertex. The map is sorted, so reliefs run in the order of their parameter names and
  // not of registration.
  for (const auto& [key, read] : tube_reliefs())
    if (p.has(key.c_str())) reliefs.push_back(read(p.j[key], p.where));

  // Parts of about this length along the path, drawn and culled on their own; one run without.
  const bool chunked = p.has("chunk_length");
  const float chunk_length = p.number("chunk_length", 0.0f, 0.01f, c_max_tube_length);
  // Counts gaps between rings, not rings. With 41 rings over 10 units, a chunk_length of 2.5 gives
  // 2.5 * 40 / 10 = 10. The minimum of 1 keeps the chunk loop moving; without chunks the value is
  // large enough for a single pass.
  const int chunk_rings =
      chunked ? std::max(1, static_cast<int>(std::lround(chunk_length * static_cast<float>(rings - 1) / std::max(length, 1e-6f))))
              : rings;

  builder b(m);
  const int cols = seg + 1;
  vec3 normal(0.0f), prev_t(0.0f);
  std::vector<vec3> radial;  // analytic outward directions, for orienting the triangles
  for (int r = 0; r < rings; ++r) {
    const float s = length * static_cast<float>(r) / static_cast<float>(rings - 1);
    const float t01 = length > 0 ? s / length : 0.0f;
    const vec3 centre = at_length(s);
    vec3 tangent = curve.tangent_at(s);
    // A tangent this short gives no usable direction, so the ring takes over that of the ring
    // before it.
    if (glm::length(tangent) < 0.5f) tangent = prev_t;
    if (r == 0) {
      // The first normal is the up vector with its part along the path removed. On a nearly
      // vertical path hardly anything would remain, so x stands in for y.
      vec3 up = std::fabs(tangent.y) > 0.99f ? vec3(1, 0, 0) : vec3(0, 1, 0);
      normal = glm::normalize(up - tangent * glm::dot(up, tangent));
    } else {
      // Parallel transport keeps the rings from twisting along bends.
      normal = math::from_to_rotation(prev_t, tangent) * normal;
      // Removes the small part along the tangent that rounding leaves, which would otherwise build
      // up over thousands of rings and tilt them.
      normal = glm::normalize(normal - tangent * glm::dot(normal, tangent));
    }
    prev_t = tangent;
    const vec3 binormal = glm::cross(tangent, normal);
    const float prof = radius_profile.empty() ? 1.0f : radius_profile.at(t01).x;
    vec4 ring_color = color_profile.empty() ? base.to_vec4() : color_profile.at(t01);
    if (!alpha_profile.empty()) ring_color.a = alpha_profile.at(t01).x;
    for (int c = 0; c <= seg; ++c) {
      const float u = static_cast<float>(c) / static_cast<float>(seg);
      const float a = 2.0f * pi * u;
      const vec3 dir = normal * std::cos(a) + binormal * std::sin(a);
      float k = prof;
      vec4 cv = ring_color;
      // k and cv start afresh at each vertex and pass through the reliefs in turn before noise
      // scales k.
      for (const auto& relief : reliefs) relief(s, a, k, cv);
      // The factor lies between 1 - noise and 1 + noise: 0.2 gives 0.8 to 1.2. Seven cells go
      // round the tube, and wrap_noise() makes them meet at the seam.
      if (noise > 0) k *= 1.0f + noise * (2.0f * wrap_noise(u, s * 0.6f, 7, seed) - 1.0f);
      b.tint = color(cv.r, cv.g, cv.b, cv.a);
      // Texture v follows the distance along the path, so its scale does not depend on the ring
      // count: at the default 0.25 it repeats every 4 units. u repeats uvs.x times per turn.
      b.add(centre + dir * (radius * k), inward ? -dir : dir, vec2(u * uvs.x, s * uvs.y));
      radial.push_back(dir);
    }
  }
  auto& parts = m.edit_parts();
  parts.clear();
  // Records the indices added since first_index as a part, with the half-open vertex range they
  // use. Without "chunk_length" it does nothing and the mesh keeps an empty part list.
  auto add_part = [&](std::size_t first_index, std::size_t first_vertex, std::size_t vertex_end) {
    if (!chunked || b.tri.size() == first_index) return;
    mesh::part part;
    part.first_index = static_cast<std::uint32_t>(first_index);
    part.index_count = static_cast<std::uint32_t>(b.tri.size() - first_index);
    part.first_vertex = static_cast<std::uint32_t>(first_vertex);
    part.vertex_count = static_cast<std::uint32_t>(vertex_end - first_vertex);
    parts.push_back(part);
  };
  // With 41 rings and 10 gaps per chunk, r0 takes 0, 10, 20 and 30. The loop ends at 40, where no
  // gap is left.
  for (int r0 = 0; r0 + 1 < rings; r0 += chunk_rings) {
    const int r1 = std::min(r0 + chunk_rings, rings - 1);
    const std::size_t first_index = b.tri.size();
    for (int r = r0; r < r1; ++r)
      for (int c = 0; c < seg; ++c) {
        std::uint32_t i0 = static_cast<std::uint32_t>(r * cols + c);
        b.quad(i0, i0 + 1, i0 + static_cast<std::uint32_t>(cols) + 1, i0 + static_cast<std::uint32_t>(cols));
      }
    // The chunk's rings, the last one shared with the next chunk.
    add_part(first_index, static_cast<std::size_t>(r0 * cols), static_cast<std::size_t>((r1 + 1) * cols));
  }
  // Has to come before recalculate_normals(), because it compares the triangles with the normals
  // laid down ring by ring. It swaps corners within a triangle, so the index ranges of the parts
  // stay valid.
  b.orient();
  m.recalculate_normals();
  // The doubled seam shares one normal so that the lighting shows no crease.
  auto& n = b.nrm;
  for (int r = 0; r < rings; ++r) {
    std::size_t i0 = static_cast<std::size_t>(r * cols), i1 = i0 + static_cast<std::size_t>(seg);
    vec3 avg = math::normalized(n[i0] + n[i1]);
    n[i0] = n[i1] = avg;
  }
  if (p.flag("caps", false)) {
    // Each end closes in a dome that bulges out of the tube by cap_depth of its radius, so that
    // a blind end reads as the gut's rounded end and not a flat disc. Its texture is laid flat
    // across it at the wall's own scale: a fan of the wall's coordinates would crowd the
    // texture into rings towards the middle.
    const float depth = p.number("cap_depth", 0.8f, 0.0f, 2.0f);
    const int cap_rings = p.integer("cap_rings", 4, 1, 32);
    // Repeats per unit: between the wall's round the tube and along it.
    const float texel = std::max(0.5f * (uvs.x / (2.0f * pi * std::max(radius, 1e-3f)) + uvs.y), 1e-4f);
    for (int end = 0; end < 2; ++end) {
      const int r = end == 0 ? 0 : rings - 1;
      const float s = end == 0 ? 0.0f : length;
      const vec3 centre = at_length(s);
      // The direction at the end comes from two points up to 0.001 apart on either side, clamped
      // to the path, so at an end the difference is one-sided.
      const vec3 t = math::normalized(at_length(std::min(s + 1e-3f, length)) - at_length(std::max(s - 1e-3f, 0.0f)));
      const vec3 out = end == 0 ? -t : t;
      const vec3 e1 = math::normalized(std::fabs(t.y) > 0.99f ? glm::cross(t, vec3(1, 0, 0)) : glm::cross(t, vec3(0, 1, 0)));
      const vec3 e2 = glm::cross(t, e1);
      // The height follows the nominal radius, while the outline follows the actual rim including
      // profile, reliefs and noise. A cap_depth of 0 gives a flat end.
      const float h = radius * depth;
      const std::size_t first = b.tri.size();
      const std::size_t first_vertex = b.pos.size();
      // Projects onto the plane across the end and centres it at 0.5. With radius 1 and the
      // default uv_scale, texel is 0.5 * (0.159 + 0.25), about 0.2 repeats per unit.
      auto cap_uv = [&](const vec3& q) { return vec2(glm::dot(q - centre, e1), glm::dot(q - centre, e2)) * texel + vec2(0.5f); };
      // The rim shrinks by cos(phi) while it rises by sin(phi). Four cap rings lie at 0, 22.5, 45
      // and 67.5 degrees, and a single pole vertex closes the dome at 90. Row 0 repeats the wall's
      // rim so that the cap can have its own normals and uvs.
      for (int k = 0; k < cap_rings; ++k) {
        const float phi = 0.5f * pi * static_cast<float>(k) / static_cast<float>(cap_rings);
        for (int c = 0; c <= seg; ++c) {
          const std::size_t src = static_cast<std::size_t>(r * cols + c);
          const vec3 rim = b.pos[src] - centre;
          const vec3 q = centre + rim * std::cos(phi) + out * (h * std::sin(phi));
          const float rim_len = std::max(glm::length(rim), 1e-4f);
          // The normal of an ellipsoid: each offset is divided by the square of its half-axis, the
          // rim's length in one direction and h in the other. When h is almost 0 the outward term
          // becomes 1 instead of a division by zero.
          vec3 dome_n = rim / rim_len * (std::cos(phi) / rim_len) + out * (h > 1e-4f ? std::sin(phi) / h : 1.0f);
          dome_n = math::normalized(dome_n) * (inward ? -1.0f : 1.0f);
          // A little darker towards the far end of the dome.
          const color rc = b.col[src];
          const float shade = 1.0f - 0.15f * static_cast<float>(k) / static_cast<float>(cap_rings);
          b.tint = color(rc.r * shade, rc.g * shade, rc.b * shade, rc.a);
          b.add(q, dome_n, cap_uv(q));
        }
      }
      const color rc = b.col[static_cast<std::size_t>(r * cols)];
      // 0.85 is what the shading of the rows above arrives at for k = cap_rings.
      b.tint = color(rc.r * 0.85f, rc.g * 0.85f, rc.b * 0.85f, rc.a);
      const vec3 pole = centre + out * h;
      const std::uint32_t pi_index = b.add(pole, out * (inward ? -1.0f : 1.0f), cap_uv(pole));
      const auto cap_base = static_cast<std::uint32_t>(first_vertex);
      const auto w = static_cast<std::uint32_t>(cols);
      for (int k = 0; k + 1 < cap_rings; ++k)
        for (int c = 0; c < seg; ++c) {
          const std::uint32_t i0 = cap_base + static_cast<std::uint32_t>(k) * w + static_cast<std::uint32_t>(c);
          b.quad(i0, i0 + 1, i0 + w + 1, i0 + w);
        }
      // The last row is joined to the pole by a fan. With one cap ring this is the rim itself and
      // the loop above does nothing.
      const std::uint32_t last = cap_base + static_cast<std::uint32_t>(cap_rings - 1) * w;
      for (int c = 0; c < seg; ++c) b.triangle(pi_index, last + static_cast<std::uint32_t>(c), last + static_cast<std::uint32_t>(c) + 1);
      // Turns just the cap's triangles. The wall's normals have been recalculated already, and the
      // cap keeps the ones computed here. With chunks, each cap becomes a part of its own.
      b.orient(first);
      add_part(first, first_vertex, b.pos.size());
    }
  }
}


// Runs after every generator, registered ones included, and again on a group once its members are
// joined. The order matters: a gradient replaces the colours, noise then varies them, and both
// work on positions before "position", "rotation" and "scale" are applied.
void apply_common(const params& p, mesh& m) {
  auto& pos = m.edit_vertices();
  auto& nrm = m.edit_normals();
  auto& col = m.edit_colors();
  auto& tri = m.edit_triangles();
  const std::string gen = p.j["generator"].get<std::string>();
  // A tube has already worked "color" into its rings, and painting over it here would wipe out
  // profiles and reliefs. On a group it has no effect, so the members keep their colours.
  if (gen != "tube" && gen != "group" && p.has("color")) {
    color c = p.col("color", color());
    for (auto& x : col) x = c;
  }
  if (p.has("gradient")) {
    const json& g = p.j["gradient"];
    if (!g.is_object()) p.fail("gradient", "expected {\"axis\", \"from\", \"to\"}");
    params gp{g, p.where};
    if (g.contains("axis") && !g["axis"].is_string()) p.fail("gradient", "axis must be \"x\", \"y\" or \"z\"");
    std::string axis = g.contains("axis") ? g["axis"].get<std::string>() : std::string("y");
    int ax = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : -1;
    if (ax < 0) p.fail("gradient", "axis must be \"x\", \"y\" or \"z\"");
    color from = gp.col("from", color()), to = gp.col("to", color());
    // The generators leave the bounds alone, so they are brought up to date before the gradient
    // measures its range.
    m.recalculate_bounds();
    float lo = m.bounds().min()[ax], hi = m.bounds().max()[ax];
    for (std::size_t i = 0; i < pos.size(); ++i) {
      // A mesh from -1 to 1 along the axis has t = 0.5 at 0. One with no extent along it takes
      // "from" throughout.
      float t = hi > lo ? (pos[i][ax] - lo) / (hi - lo) : 0.0f;
      vec4 c = glm::mix(from.to_vec4(), to.to_vec4(), t);
      col[i] = color(c.r, c.g, c.b, c.a);
    }
  }
  if (float amp = p.number("color_noise", 0.0f, 0.0f, 1.0f); amp > 0) {
    std::uint32_t seed = static_cast<std::uint32_t>(p.integer("seed", 1, -1000000, 1000000));
    for (std::size_t i = 0; i < col.size(); ++i) {
      // Keyed by position so that doubled seam vertices stay alike.
      // In unsigned arithmetic, which wraps where the signed products overflowed.
      const vec3 q = pos[i] * 997.0f;
      // The scaling makes cells about 0.001 units wide. hash01() takes two cell numbers, so x and
      // y are folded into one.
      const std::uint32_t a = cell_of(q.x) * 73856093u ^ cell_of(q.y) * 19349663u;
      // One factor for red, green and blue changes the brightness and not the hue, until clamping
      // sets in; alpha is left alone. "seed" also drives a tube's radius noise.
      float k = 1.0f + amp * (2.0f * hash01(a, cell_of(q.z), seed) - 1.0f);
      col[i] = color(math::clamp01(col[i].r * k), math::clamp01(col[i].g * k), math::clamp01(col[i].b * k), col[i].a);
    }
  }
  if (p.flag("invert", false)) {
    // Winding and normals are flipped together; changing one alone would light the visible side
    // from behind.
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) std::swap(tri[i + 1], tri[i + 2]);
    for (auto& n : nrm) n = -n;
  }
  if (p.flag("flat", false)) {
    // Flat shading makes one vertex per index: a box goes from 24 vertices to 36.
    p.check_vertices("flat", static_cast<double>(tri.size()));
    std::vector<vec3> np, nn;
    std::vector<vec2> nu;
    std::vector<color> nc;
    std::vector<std::uint32_t> nt;
    const auto& uv = m.uvs();
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
      // The normal follows the winding, so the facets of an inverted mesh point inwards too.
      // Vertices that no triangle uses are dropped here.
      vec3 f = math::normalized(glm::cross(pos[tri[i + 1]] - pos[tri[i]], pos[tri[i + 2]] - pos[tri[i]]));
      for (int k = 0; k < 3; ++k) {
        std::uint32_t s = tri[i + static_cast<std::size_t>(k)];
        np.push_back(pos[s]);
        nn.push_back(f);
        nu.push_back(uv[s]);
        nc.push_back(col[s]);
        nt.push_back(static_cast<std::uint32_t>(np.size() - 1));
      }
    }
    m.set_vertices(np);
    m.set_normals(nn);
    m.set_uvs(nu);
    m.set_colors(nc);
    m.set_triangles(nt);
    // Every index now has a vertex of its own.
    for (auto& part : m.edit_parts()) {
      part.first_vertex = part.first_index;
      part.vertex_count = part.index_count;
    }
  }
  if (p.has("position") || p.has("rotation") || p.has("scale")) {
    vec3 t = p.v3("position", vec3(0.0f));
    vec3 e = p.v3("rotation", vec3(0.0f));
    vec3 s = p.v3("scale", vec3(1.0f));
    // Read from right to left: scale first, then rotate, then move.
    mat4 mm = glm::translate(mat4(1.0f), t) * glm::mat4_cast(math::euler(e)) * glm::scale(mat4(1.0f), s);
    // The inverse transpose keeps normals perpendicular under uneven scaling. Scaling x by 2 turns
    // a normal along (1, 1, 0) towards (0.5, 1, 0).
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(mm)));
    auto& P = m.edit_vertices();
    auto& N = m.edit_normals();
    for (auto& v : P) v = vec3(mm * vec4(v, 1.0f));
    for (auto& n : N) n = math::normalized(nm * n);
    // An odd number of negative scales mirrors the mesh and reverses its winding, so the corners
    // are swapped back. Two negative ones amount to a half turn and need nothing.
    if (s.x * s.y * s.z < 0) {
      auto& T = m.edit_triangles();
      for (std::size_t i = 0; i + 2 < T.size(); i += 3) std::swap(T[i + 1], T[i + 2]);
    }
  }
  // Comes last because the steps above move vertices and rewrite the part ranges.
  m.recalculate_bounds();
  m.recalculate_part_bounds();
}

// Fills m from one description and calls itself for the members of a group. The outermost call has
// depth 0, and a group at depth 9 is refused, which bounds the recursion.
void generate_into(const json& desc, const std::string& where, mesh& m, int depth) {
  if (!desc.is_object() || !desc.contains("generator") || !desc["generator"].is_string())
    throw data_error(where + ": a mesh needs {\"generator\": name, ...}");
  params p{desc, where};
  const std::string g = desc["generator"].get<std::string>();
  if (g == "group") {
    if (depth > 8) p.fail("parts", "groups nest too deeply");
    if (!p.has("parts") || !desc["parts"].is_array()) p.fail("parts", "expected a list of parts");
    std::vector<mesh::part> parts;
    bool any_parts = false;
    for (auto& part : desc["parts"]) {
      mesh sub;
      // The member is finished here, its own colours and transform included, so the group's
      // transform acts on top of it.
      generate_into(part, where, sub, depth + 1);
      p.check_vertices("parts", static_cast<double>(m.vertices().size()) + static_cast<double>(sub.vertices().size()));
      auto& P = m.edit_vertices();
      auto& N = m.edit_normals();
      auto& U = m.edit_uvs();
      auto& C = m.edit_colors();
      auto& T = m.edit_triangles();
      // Both offsets must be taken before the member's arrays are appended, as they shift its
      // indices and parts to their place in the joined mesh.
      std::uint32_t base = static_cast<std::uint32_t>(P.size());
      const std::uint32_t index_base = static_cast<std::uint32_t>(T.size());
      // A part in any member makes every member parts: a drawn mesh's parts cover all of it.
      if (!sub.parts().empty()) any_parts = true;
      if (sub.parts().empty() && !sub.triangles().empty())
        parts.push_back({index_base, static_cast<std::uint32_t>(sub.triangles().size()), base,
                         static_cast<std::uint32_t>(sub.vertices().size()), {}});
      // Iterates over copies, so that the shifting leaves the member's own parts untouched.
      for (auto sub_part : sub.parts()) {
        sub_part.first_index += index_base;
        sub_part.first_vertex += base;
        parts.push_back(sub_part);
      }
      P.insert(P.end(), sub.vertices().begin(), sub.vertices().end());
      N.insert(N.end(), sub.normals().begin(), sub.normals().end());
      U.insert(U.end(), sub.uvs().begin(), sub.uvs().end());
      C.insert(C.end(), sub.colors().begin(), sub.colors().end());
      for (auto i : sub.triangles()) T.push_back(i + base);
    }
    // If no member has parts, the collected whole-member entries are thrown away and the joined
    // mesh has none either.
    if (any_parts) m.edit_parts() = std::move(parts);
  } else {
    auto& t = table();
    auto it = t.find(g);
    if (it == t.end()) throw data_error(where + ": unknown mesh generator \"" + g + "\"");
    it->second(desc, where, m);
  }
  apply_common(p, m);
}

// The built-in generators are entered on the first call. add() goes through here as well, so a
// name registered early is not overwritten by a built-in later.
std::map<std::string, mesh_generator::function>& table() {
  static std::map<std::string, mesh_generator::function> t = [] {
    std::map<std::string, mesh_generator::function> x;
    // Adapts a generator taking params to the stored signature. The params object refers to the
    // arguments, which live until the call returns.
    auto wrap = [](void (*f)(const params&, mesh&)) {
      return [f](const json& j, const std::string& where, mesh& m) { f(params{j, where}, m); };
    };
    x["box"] = wrap(gen_box);
    x["plane"] = wrap(gen_plane);
    x["disc"] = wrap(gen_disc);
    x["sphere"] = wrap(gen_sphere);
    x["capsule"] = wrap(gen_capsule);
    x["cylinder"] = wrap(gen_cylinder);
    x["cone"] = wrap(gen_cone);
    x["torus"] = wrap(gen_torus);
    x["tube"] = wrap(gen_tube);
    return x;
  }();
  return t;
}

// Weak pointers, so the cache does not keep a mesh alive; it lasts as long as someone else holds
// it.
std::map<std::string, std::weak_ptr<mesh>>& shared_cache() {
  static std::map<std::string, std::weak_ptr<mesh>> c;
  return c;
}

}  // namespace

// Registering an existing name replaces the generator, a built-in one included. Meshes already
// cached by shared() are not rebuilt.
void mesh_generator::add(const std::string& name, function fn) { table()[name] = std::move(fn); }

void mesh_generator::add_tube_relief(const std::string& parameter, tube_relief_reader read) {
  tube_reliefs()[parameter] = std::move(read);
}

// Gives the caller a mesh of its own on each call. Errors leave as exceptions, and the half-built
// mesh is freed on the way out.
std::unique_ptr<mesh> mesh_generator::build(const json& desc, const std::string& where) {
  auto m = std::make_unique<mesh>();
  generate_into(desc, where, *m, 0);
  if (desc.is_object() && desc.contains("generator")) m->set_name(desc["generator"].get<std::string>());
  return m;
}

// Equal descriptions share one mesh while somebody holds it, so a change made through one pointer
// is seen by all holders. Use build() for a mesh that is to be edited.
std::shared_ptr<mesh> mesh_generator::shared(const json& desc, const std::string& where) {
  auto& c = shared_cache();
  // The text of the description is the key. nlohmann::json sorts object keys, so their order in
  // the source does not matter, but 1 and 1.0 are written differently and count as two meshes.
  // `where` is not part of the key.
  std::string key = desc.dump();
  if (auto it = c.find(key); it != c.end())
    if (auto sp = it->second.lock()) return sp;
  // If building throws, nothing has been stored and the next request tries again.
  std::shared_ptr<mesh> sp = build(desc, where);
  // Meshes of unloaded scenes are gone; drop their entries now and then.
  if (c.size() >= 64 && (c.size() & 31) == 0)
    std::erase_if(c, [](const auto& e) { return e.second.expired(); });
  // Replaces an expired entry with the same key if there is one. The sweep above runs when the map
  // holds 64, 96, 128 and so on entries, which spreads its cost over many insertions.
  c[key] = sp;
  return sp;
}

}  // namespace engine
