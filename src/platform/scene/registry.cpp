/*
 * Converts JSON values into typed component fields and keeps the table of component types by name.
 * Each reader checks its value and reports a bad one through load_context::fail, which throws.
 * Plain values are stored at once, while references to objects and transforms are queued with
 * defer and looked up with resolve when the queue runs, so a field can point at an object that is
 * built later. The table is filled by registration objects at start-up, and the scene loader reads
 * it to create components.
 */
#include "platform/scene/registry.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/readable.hpp"
#include "platform/scene/world.hpp"

namespace engine {

// Builds a message such as: a.json: object "/door", member "hinge.m_speed": expected a number. The
// member part is left out when no member is set, and objects that come from no file are placed in
// <code>.
void load_context::fail(const std::string& message) const {
  std::string where = file.empty() ? std::string("<code>") : file;
  throw data_error(where + ": object \"" + readable(object_path, 300) + "\"" +
                   (member.empty() ? std::string() : ", member \"" + readable(member, 120) + "\"") + ": " + message);
}

// A leading slash searches the whole world; anything else starts from the object that holds the
// field. An empty path or "." means that object itself, and null means nothing was found.
scene_object* load_context::resolve(const std::string& path) const {
  if (!path.empty() && path.front() == '/') return world::instance().find(path);
  if (!object) return nullptr;
  if (path.empty() || path == ".") return object;
  auto* t = object->transform().find(path);
  return t ? &t->game_object() : nullptr;
}

// Without a queue the function runs at once, so whatever it refers to must exist already.
void load_context::defer(std::function<void()> fn) const {
  if (deferred)
    deferred->push_back(std::move(fn));
  else
    fn();
}

namespace {
float number(const json& j, const load_context& c) {
  if (!j.is_number()) c.fail("expected a number");
  const double d = j.get<double>();
  // The test is negated so that NaN, which fails every comparison, is refused too. It runs on the
  // double because 1e39 is valid there but beyond a float's range of about 3.4e38.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) c.fail("expected a finite number");
  return static_cast<float>(d);
}
template <int N, class V> void read_vec(const json& j, V& v, const load_context& c) {
  if (!j.is_array() || j.size() != N) c.fail("expected an array of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) v[i] = number(j[static_cast<std::size_t>(i)], c);
}
}  // namespace

void field_io<bool>::read(const json& j, bool& v, const load_context& c) {
  if (j.is_boolean())
    v = j.get<bool>();
  else if (j.is_number_integer())
    v = j != 0;
  else
    c.fail("expected true or false");
}
void field_io<int>::read(const json& j, int& v, const load_context& c) {
  // Only whole numbers the game's int holds; a float is tested before it is cast.
  double d = 0.0;
  // An unsigned value above the int maximum, such as 3000000000, becomes 1e300 so that the shared
  // range check below refuses it.
  if (j.is_number_unsigned())
    d = j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? 1e300
                                                                                              : static_cast<double>(j.get<std::uint64_t>());
  else if (j.is_number_integer())
    d = static_cast<double>(j.get<std::int64_t>());
  else if (j.is_number_float())
    d = j.get<double>();
  else
    c.fail("expected an integer");
  // 3.0 passes as a whole number; 2.5 fails because its floor is 2. The negated range test also
  // stops NaN before the cast.
  if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || std::floor(d) != d)
    c.fail("expected an integer");
  v = static_cast<int>(d);
}
void field_io<float>::read(const json& j, float& v, const load_context& c) { v = number(j, c); }
void field_io<double>::read(const json& j, double& v, const load_context& c) {
  if (!j.is_number()) c.fail("expected a number");
  v = j.get<double>();
  if (!std::isfinite(v)) c.fail("expected a finite number");
}
void field_io<std::string>::read(const json& j, std::string& v, const load_context& c) {
  if (!j.is_string()) c.fail("expected a string");
  v = j.get<std::string>();
}
void field_io<vec2>::read(const json& j, vec2& v, const load_context& c) { read_vec<2>(j, v, c); }
void field_io<vec3>::read(const json& j, vec3& v, const load_context& c) { read_vec<3>(j, v, c); }
void field_io<vec4>::read(const json& j, vec4& v, const load_context& c) { read_vec<4>(j, v, c); }
void field_io<quat>::read(const json& j, quat& v, const load_context& c) {
  if (j.is_array() && j.size() == 3) {
    vec3 e;
    read_vec<3>(j, e, c);
    // Three numbers are Euler angles in degrees.
    v = math::euler(e);
  } else if (j.is_array() && j.size() == 4) {
    vec4 q;
    read_vec<4>(j, q, c);
    // The file order is x, y, z, w, but the glm constructor takes w first. Normalizing lets a file
    // give any non-zero length: [0, 0, 0, 2] becomes the identity.
    v = glm::normalize(quat(q.w, q.x, q.y, q.z));
  } else {
    c.fail("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
  }
}
void field_io<color>::read(const json& j, color& v, const load_context& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) c.fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    if (s[0] != '#') c.fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    // Reads the two digits at an offset; strtol must stop at the end of the pair, so "1g" is
    // refused. "#ff8000" gives 1.0, 128/255 (about 0.502) and 0.0, with alpha 1.0 as there is no
    // fourth pair.
    auto byte = [&](std::size_t at) {
      char* end = nullptr;
      std::string part = s.substr(at, 2);
      long value = std::strtol(part.c_str(), &end, 16);
      if (!end || *end) c.fail("bad hex digits in colour \"" + s + "\"");
      return static_cast<float>(value) / 255.0f;
    };
    v = color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.fail("expected a colour [r, g, b(, a)]");
  v = color(number(j[0], c), number(j[1], c), number(j[2], c), j.size() == 4 ? number(j[3], c) : 1.0f);
}

void field_io<scene_object*>::read(const json& j, scene_object*& v, const load_context& c) {
  // Cleared first, so the field is null until the queued lookup has run.
  v = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) c.fail("expected a scene path");
  std::string path = j.get<std::string>();
  scene_object** target = &v;
  // The context and path are captured by value because the caller's copies are gone when the queue
  // runs. The target is a raw address: the component holding the field must stay alive and in
  // place until then.
  c.defer([c, path, target] {
    scene_object* o = c.resolve(path);
    if (!o) c.fail("reference \"" + path + "\" resolves to nothing");
    *target = o;
  });
}

void field_io<transform*>::read(const json& j, transform*& v, const load_context& c) {
  v = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) c.fail("expected a scene path");
  std::string path = j.get<std::string>();
  transform** target = &v;
  c.defer([c, path, target] {
    scene_object* o = c.resolve(path);
    if (!o) c.fail("reference \"" + path + "\" resolves to nothing");
    *target = &o->transform();
  });
}

component_registry& component_registry::instance() {
  // Built on first use, so registrations in other source files can call it during static
  // initialisation, whatever order they run in.
  static component_registry r;
  return r;
}

// Adding a name a second time replaces the earlier entry.
void component_registry::add(component_type_info info) {
  std::string name = info.name;
  m_types[name] = std::move(info);
}

// The pointer stays valid while other types are added, since map entries do not move.
const component_type_info* component_registry::find(const std::string& name) const {
  auto it = m_types.find(name);
  return it == m_types.end() ? nullptr : &it->second;
}

std::vector<std::string> component_registry::names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : m_types) out.push_back(k);
  return out;
}

}  // namespace engine
