/*
 * Reads surface materials from JSON, keeps one shared instance per resource path, and mixes the
 * values of two touching surfaces. Scene fields go through field_io to load(), which parses a file
 * on first use and afterwards answers from the cache. Members absent from a file keep the class
 * defaults, and these defaults also stand in for a collider without a material.
 */
#include "platform/physics/physics_material.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {

namespace {
// The map owns the materials through unique_ptr and entries are not removed, so the raw pointers
// handed out stay valid as it grows.
std::map<std::string, std::unique_ptr<physics_material>>& loaded_materials() {
  static std::map<std::string, std::unique_ptr<physics_material>> c;
  return c;
}

material_combine parse_combine(const nlohmann::json& j, const std::string& file, const std::string& member) {
  if (j.is_string()) {
    const auto s = j.get<std::string>();
    if (s == "average") return material_combine::average;
    if (s == "minimum") return material_combine::minimum;
    if (s == "multiply") return material_combine::multiply;
    if (s == "maximum") return material_combine::maximum;
  }
  throw data_error(file + ": " + member + " must be \"average\", \"minimum\", \"multiply\" or \"maximum\"");
}

float parse_number(const nlohmann::json& j, const std::string& file, const std::string& member) {
  if (!j.is_number()) throw data_error(file + ": " + member + " must be a number");
  float v = j.get<float>();
  // Written as a negated comparison so that NaN fails as well.
  if (!(v >= 0.0f)) throw data_error(file + ": " + member + " must not be negative");
  return v;
}
}  // namespace

physics_material physics_material::from_json(const nlohmann::json& doc, const std::string& file) {
  if (!doc.is_object()) throw data_error(file + ": a physics material must be one JSON object");
  physics_material m;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& k = it.key();
    if (k == "dynamic_friction") {
      m.m_dynamic_friction = parse_number(*it, file, k);
    } else if (k == "static_friction") {
      parse_number(*it, file, k);  // checked, not used: see the header
    } else if (k == "bounciness") {
      // Values above 1 are lowered to 1 rather than refused: 1.5 loads as 1.
      m.m_bounciness = std::min(parse_number(*it, file, k), 1.0f);
    } else if (k == "friction_combine") {
      m.m_friction_combine = parse_combine(*it, file, k);
    } else if (k == "bounce_combine") {
      m.m_bounce_combine = parse_combine(*it, file, k);
    } else {
      throw data_error(file + ": unknown member \"" + k + "\"");
    }
  }
  return m;
}

// Only a material that parsed completely enters the cache. A missing or malformed file is
// therefore looked up again on the next call.
physics_material* physics_material::load(const std::string& path) {
  auto& c = loaded_materials();
  if (auto it = c.find(path); it != c.end()) return it->second.get();
  auto file = resources::find(path, ".json");
  if (!file) return nullptr;
  auto doc = resources::load_json(path);
  if (!doc) throw data_error(file->string() + ": cannot be read");
  auto m = std::make_unique<physics_material>(from_json(*doc, file->string()));
  m->m_name = path;
  auto* raw = m.get();
  c[path] = std::move(m);
  return raw;
}

physics_material* physics_material::load_required(const std::string& path) {
  if (auto* m = load(path)) return m;
  throw data_error("physics material \"" + path + "\" not found in the asset folders");
}

const physics_material& physics_material::fallback() {
  static const physics_material m;
  return m;
}

float physics_material::combine(float a, float b, material_combine ma, material_combine mb) {
  // The enumerators' numeric order is the rank, so renumbering them changes which mode wins. For
  // 0.6 with average and 0.2 with multiply, multiply wins and gives 0.12; were both average, the
  // result would be 0.4.
  switch (std::max(ma, mb)) {
    case material_combine::minimum: return std::min(a, b);
    case material_combine::multiply: return a * b;
    case material_combine::maximum: return std::max(a, b);
    case material_combine::average: break;
  }
  return 0.5f * (a + b);
}

float physics_material::combined_friction(const physics_material* a, const physics_material* b) {
  const auto& x = a ? *a : fallback();
  const auto& y = b ? *b : fallback();
  return combine(x.m_dynamic_friction, y.m_dynamic_friction, x.m_friction_combine, y.m_friction_combine);
}

// A null side counts as bounciness 0 with average, so 0.8 against it gives 0.4 if the other side
// also averages, and 0.8 if that side asks for maximum.
float physics_material::combined_bounciness(const physics_material* a, const physics_material* b) {
  const auto& x = a ? *a : fallback();
  const auto& y = b ? *b : fallback();
  return combine(x.m_bounciness, y.m_bounciness, x.m_bounce_combine, y.m_bounce_combine);
}

void field_io<physics_material*>::read(const json& j, physics_material*& v, const load_context& c) {
  // Cleared first, so a null value or a failed load does not leave an earlier material in the
  // field.
  v = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) c.fail("expected a physics material path");
  const auto path = j.get<std::string>();
  // A data error from the material file is reported again through the load context of the field
  // that names it.
  try {
    v = physics_material::load(path);
  } catch (const data_error& e) {
    c.fail(e.what());
  }
  if (!v) c.fail("physics material \"" + path + "\" not found");
}

}  // namespace engine
