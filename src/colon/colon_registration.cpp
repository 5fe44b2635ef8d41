// Scene and template files name the colon's components by these type names.
#include "colon/blood_direction.hpp"
#include "colon/colon.hpp"
#include "colon/splat.hpp"
#include "colon/splat_origin.hpp"
#include "colon/starting_blood.hpp"
#include "frame/kind_field.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {

// The lambda lists which members can be set by name for this component; m_elastic_curve is bound
// under its own member name, so renaming the string would orphan existing data.
const engine::registration<colon> reg_colon("colon", [](auto& f) {
  kind_field(f);
  f.field("m_elastic_curve", &colon::m_elastic_curve);
});
// Only the weight is listed. The splat's state, timer and colours stay out, so they begin at the
// defaults in the class.
const engine::registration<splat> reg_splat("splat", [](auto& f) { f.field("m_distance_weight", &splat::m_distance_weight); });
const engine::registration<starting_blood> reg_starting_blood("starting_blood", [](auto& f) {
  f.field("m_radius", &starting_blood::m_radius);
});
// Registered by name alone, since a splat_origin adds no fields to component.
const engine::registration<splat_origin> reg_splat_origin("splat_origin");
const engine::registration<blood_direction> reg_blood_direction("blood_direction");

}  // namespace
}  // namespace pellimor
