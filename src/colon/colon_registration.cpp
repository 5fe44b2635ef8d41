// Scene and template files name the colon's components by these type names.
#include <string>

#include "colon/blood_direction.hpp"
#include "colon/blood_fountain.hpp"
#include "colon/blood_fountain_instancer.hpp"
#include "colon/colon.hpp"
#include "colon/colon_showcase.hpp"
#include "colon/splat.hpp"
#include "colon/splat_origin.hpp"
#include "colon/starting_blood.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {

// An object template by resource path ("particles/blood_fountain"); null leaves it empty.
void read_template(const engine::json& j, const engine::object_template*& v, const engine::load_context& c) {
  // Reset first, so that a null value leaves the pointer empty instead of keeping what it held
  // before.
  v = nullptr;
  if (j.is_null()) return;
  // The type is checked before the value is read as a string, so a number or an object is reported
  // through the load context with the form expected.
  if (!j.is_string()) c.fail("expected a template path");
  v = engine::resources::load_template(j.get<std::string>());
  if (!v) c.fail("no template \"" + j.get<std::string>() + "\"");
}

// Each of these constants registers one type as it is constructed during static initialisation:
// the string is the name used in the data, and the lambda lists the fields that can be set from
// it. Renaming a string here breaks the scenes and templates that use it.
const engine::registration<colon> reg_colon("colon", [](auto& f) { f.field("m_elastic_curve", &colon::m_elastic_curve); });
const engine::registration<splat> reg_splat("splat", [](auto& f) { f.field("m_distance_weight", &splat::m_distance_weight); });
const engine::registration<starting_blood> reg_starting_blood("starting_blood", [](auto& f) {
  f.field("m_radius", &starting_blood::m_radius);
});
// These three have no field list; the fountain, for one, draws its hit points and sound settings
// at random in awake().
const engine::registration<splat_origin> reg_splat_origin("splat_origin");
const engine::registration<blood_direction> reg_blood_direction("blood_direction");
const engine::registration<blood_fountain> reg_blood_fountain("blood_fountain");
const engine::registration<blood_fountain_instancer> reg_blood_fountain_instancer(
    "blood_fountain_instancer", [](auto& f) {
      // The data holds a path while the member is a pointer, so a custom reader resolves one into
      // the other.
      f.custom("m_blood_fountain_pf", [](blood_fountain_instancer& b, const engine::json& j, const engine::load_context& c) {
        read_template(j, b.m_blood_fountain_pf, c);
      });
    });
const engine::registration<colon_showcase> reg_colon_showcase("colon_showcase", [](auto& f) {
  f.field("m_delay", &colon_showcase::m_delay);
  f.field("m_explode", &colon_showcase::m_explode);
  f.field("m_splats", &colon_showcase::m_splats);
  f.field("m_instancers", &colon_showcase::m_instancers);
  f.field("m_water_points", &colon_showcase::m_water_points);
  f.field("m_burn_points", &colon_showcase::m_burn_points);
});

}  // namespace
}  // namespace pellimor
