#pragma once
// Friction and bounciness of a surface, shared by the colliders that use it. Loaded from JSON
// under "physics_materials/":
//   {"dynamic_friction": 0.6, "bounciness": 0,
//    "friction_combine": "average", "bounce_combine": "maximum"}
// Every member is optional. When two colliders touch, the combine mode of higher rank decides
// (average < minimum < multiply < maximum) how their values mix. Bullet has one friction
// coefficient for sliding and resting contacts alike, so a "static_friction" member, which
// the stored materials carry, is accepted and ignored.
#include <string>

#include "platform/scene/field_io.hpp"

namespace engine {

enum class material_combine { average = 0, minimum = 1, multiply = 2, maximum = 3 };

class physics_material {
 public:
  std::string m_name;
  float m_dynamic_friction = 0.6f;
  float m_bounciness = 0.0f;
  material_combine m_friction_combine = material_combine::average;
  material_combine m_bounce_combine = material_combine::average;

  // By resource path ("physics_materials/debris_phys_mat"), cached for the run. nullptr when
  // there is no such file; a file that is malformed is a data error naming it.
  static physics_material* load(const std::string& path);
  static physics_material* load_required(const std::string& path);
  // Reads the members above; unknown members and bad values are data errors naming the file.
  static physics_material from_json(const nlohmann::json& doc, const std::string& file);
  // What a collider without a material uses.
  static const physics_material& fallback();

  static float combine(float a, float b, material_combine ma, material_combine mb);
  // The values two touching colliders get (either may be null: the fallback).
  static float combined_friction(const physics_material* a, const physics_material* b);
  static float combined_bounciness(const physics_material* a, const physics_material* b);
};

// Scene fields name a material by resource path; null leaves it empty.
template <> struct field_io<physics_material*> {
  static void read(const json& j, physics_material*& v, const load_context& c);
};

}  // namespace engine
