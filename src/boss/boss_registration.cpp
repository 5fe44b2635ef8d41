// The boss encounter's components, by the names scene and template files use.
#include "boss/funny_5_2.hpp"
#include "boss/funny_5_3.hpp"
#include "boss/funny_trigger_anim_state_setter.hpp"
#include "boss/funny_trigger_state_setter.hpp"
#include "boss/tubby_end.hpp"
#include "frame/kind_field.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {
namespace {

// Ties each component class, through constants built at static initialization, to a string name
// and a callback listing the members that data can fill in.
const engine::registration<tubby_end> k_tubby_end("tubby_end", [](auto& f) {
  kind_field(f);
  f.field("m_tubby_gib", &tubby_end::m_tubby_gib);
});
const engine::registration<funny_5_2> k_funny_5_2("funny_5_2", [](auto& f) { kind_field(f); });
const engine::registration<funny_5_3> k_funny_5_3("funny_5_3", [](auto& f) {
  kind_field(f);
  f.field("m_end_gib", &funny_5_3::m_end_gib);
});
// The field name is a string separate from the member pointer, so renaming the member in C++
// leaves the data name unchanged until the string is edited too. Unlike the monsters, the two
// setters list m_value alone and make no kind_field call.
const engine::registration<funny_trigger_state_setter> k_funny_trigger_state_setter(
    "funny_trigger_state_setter", [](auto& f) { f.field("m_value", &funny_trigger_state_setter::m_value); });
const engine::registration<funny_trigger_anim_state_setter> k_funny_trigger_anim_state_setter(
    "funny_trigger_anim_state_setter", [](auto& f) { f.field("m_value", &funny_trigger_anim_state_setter::m_value); });

}  // namespace
}  // namespace pellimor
