// The things' components, by the names scene and template files use.
#include "frame/kind_field.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/registry.hpp"
#include "things/blood_fountain.hpp"
#include "things/blood_fountain_instancer.hpp"
#include "things/colon_showcase.hpp"
#include "things/cuttable.hpp"
#include "things/door.hpp"
#include "things/door_trigger.hpp"
#include "things/ear_anim_controller.hpp"
#include "things/egg_larvae.hpp"
#include "things/egg_sack.hpp"
#include "things/eye_rotation_controller.hpp"
#include "things/fading_light.hpp"
#include "things/fang_instancer.hpp"
#include "things/finger.hpp"
#include "things/fish.hpp"
#include "things/fish_trigger.hpp"
#include "things/grabbable.hpp"
#include "things/louse.hpp"
#include "things/pearl.hpp"
#include "things/polyp.hpp"
#include "things/ring.hpp"
#include "things/scallop_trigger.hpp"
#include "things/shell.hpp"
#include "things/tick.hpp"
#include "things/tubby_gib.hpp"
#include "things/worm.hpp"
#include "things/worm_instancer.hpp"

namespace pellimor {
namespace {

// An object template by resource path ("gameobjects/things/worm"); null leaves it empty.
void read_template(const engine::json& j, const engine::object_template*& v, const engine::load_context& c) {
  // Cleared first, so that a null in the file overwrites an earlier pointer and only a successful
  // load leaves the member set.
  v = nullptr;
  if (j.is_null()) return;
  // Only a JSON string is taken as a path; a number or an object is reported through the load
  // context before the string conversion is tried.
  if (!j.is_string()) c.fail("expected a template path");
  v = engine::resources::load_template(j.get<std::string>());
  // A path that loads nothing is an error, unlike null, which means no template. A misspelt
  // "gameobjects/things/wrom" is reported with the path in the message, so the bad entry can be
  // found in the file.
  if (!v) c.fail("no template \"" + j.get<std::string>() + "\"");
}

// Each constant from here on is built during static initialisation and ties a component type to
// the name in its first argument. That literal is separate from the C++ name: renaming a class
// leaves the data files valid, while changing the literal breaks the files that use it.
const engine::registration<blood_fountain> k_blood_fountain("blood_fountain", [](auto& f) { kind_field(f); });
const engine::registration<blood_fountain_instancer> k_blood_fountain_instancer(
    "blood_fountain_instancer", [](auto& f) {
      // The member is a pointer to a template but the file holds a path, so a custom reader
      // converts it through read_template; a plain field binds a key straight to a member.
      f.custom("m_blood_fountain_pf", [](blood_fountain_instancer& b, const engine::json& j, const engine::load_context& c) {
        read_template(j, b.m_blood_fountain_pf, c);
      });
    });
// Its settings are plain members, and it takes no kind field, unlike the grabbable and its
// neighbours below.
const engine::registration<colon_showcase> k_colon_showcase("colon_showcase", [](auto& f) {
  f.field("m_delay", &colon_showcase::m_delay);
  f.field("m_explode", &colon_showcase::m_explode);
  f.field("m_splats", &colon_showcase::m_splats);
  f.field("m_instancers", &colon_showcase::m_instancers);
  f.field("m_water_points", &colon_showcase::m_water_points);
  f.field("m_burn_points", &colon_showcase::m_burn_points);
});

const engine::registration<grabbable> k_grabbable("grabbable", [](auto& f) { kind_field(f); });
const engine::registration<cuttable> k_cuttable("cuttable", [](auto& f) { kind_field(f); });
const engine::registration<polyp> k_polyp("polyp", [](auto& f) { kind_field(f); });
const engine::registration<pearl> k_pearl("pearl", [](auto& f) { kind_field(f); });
const engine::registration<ring> k_ring("ring", [](auto& f) { kind_field(f); });
const engine::registration<shell> k_shell("shell", [](auto& f) {
  kind_field(f);
  f.custom("m_blast", [](shell& s, const engine::json& j, const engine::load_context& c) { read_template(j, s.m_blast, c); });
});
const engine::registration<fading_light> k_fading_light("fading_light", [](auto& f) { f.field("m_time", &fading_light::m_time); });
const engine::registration<tubby_gib> k_tubby_gib("tubby_gib", [](auto& f) { kind_field(f); });
const engine::registration<fish> k_fish("fish", [](auto& f) { kind_field(f); });
// Registered by name alone: no member is listed here for a file to set.
const engine::registration<fish_trigger> k_fish_trigger("fish_trigger");
const engine::registration<louse> k_louse("louse", [](auto& f) {
  kind_field(f);
  f.field("m_squirm_clips", &louse::m_squirm_clips);
  f.field("m_squirm_audio", &louse::m_squirm_audio);
});
// The tick finds its animation and sound source itself in awake, so neither needs a key.
const engine::registration<tick> k_tick("tick", [](auto& f) { kind_field(f); });
// m_anim and m_audio are left out because worm::awake looks them up on the worm's own object.
// m_squirm_audio is listed since the file has to say which source plays the squirming.
const engine::registration<worm> k_worm("worm", [](auto& f) {
  kind_field(f);
  f.field("m_clips", &worm::m_clips);
  f.field("m_squirm_clips", &worm::m_squirm_clips);
  f.field("m_squirm_audio", &worm::m_squirm_audio);
});
const engine::registration<finger> k_finger("finger", [](auto& f) { kind_field(f); });
const engine::registration<egg_larvae> k_egg_larvae("egg_larvae", [](auto& f) { kind_field(f); });
const engine::registration<egg_sack> k_egg_sack("egg_sack", [](auto& f) {
  kind_field(f);
  f.field("m_squirm_clips", &egg_sack::m_squirm_clips);
  f.field("m_squirm_audio", &egg_sack::m_squirm_audio);
});
const engine::registration<door> k_door("door", [](auto& f) { kind_field(f); });
const engine::registration<door_trigger> k_door_trigger("door_trigger");
const engine::registration<ear_anim_controller> k_ear_anim_controller("ear_anim_controller");
const engine::registration<scallop_trigger> k_scallop_trigger("scallop_trigger", [](auto& f) {
  f.field("m_scallop_tr", &scallop_trigger::m_scallop_tr);
  f.field("m_target_tr", &scallop_trigger::m_target_tr);
  f.field("m_scallop_top", &scallop_trigger::m_scallop_top);
  f.field("m_pearl_particles", &scallop_trigger::m_pearl_particles);
});
const engine::registration<eye_rotation_controller> k_eye_rotation_controller("eye_rotation_controller");
const engine::registration<fang_instancer> k_fang_instancer("fang_instancer", [](auto& f) {
  f.custom("m_fang_pf", [](fang_instancer& i, const engine::json& j, const engine::load_context& c) {
    read_template(j, i.m_fang_pf, c);
  });
});
// A worm_instancer whose template is left null throws nothing, as throw_worm returns early. Its
// forces and delays are static constants and so have no keys here.
const engine::registration<worm_instancer> k_worm_instancer("worm_instancer", [](auto& f) {
  f.custom("m_prefab", [](worm_instancer& i, const engine::json& j, const engine::load_context& c) {
    read_template(j, i.m_prefab, c);
  });
});

}  // namespace
}  // namespace pellimor
