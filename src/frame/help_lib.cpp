/*
 * Holds the lookup tables behind the game's object kinds, level order and animation clips, with
 * the functions that read them. An object's name is turned into a kind by substring rules, and the
 * kind is then the row number in a capability table that answers what the object can do. The splat
 * lookup joins that table to the templates of the scene's gameplay_gameobjects, so it has nothing
 * to offer until that manager has woken. The level lookup likewise depends on the position held by
 * persistent_data.
 */
#include "frame/help_lib.hpp"

#include "frame/gameplay_gameobjects.hpp"
#include "frame/persistent_data.hpp"
#include "platform/render/shader.hpp"

namespace pellimor {
namespace {

// Compound names come before the names they contain, and "pearl" before "ear".
struct name_rule {
  std::string_view substring;
  thing_type kind;
};
// The search stops at the first hit, so the order is part of the meaning: "polyp_gib_1" would
// become a polyp if the shorter rule came first, and "earring" gives ring because that rule stands
// before "ear". The array size must match the number of rows, since a row left out would be filled
// with an empty substring, which every name contains.
constexpr std::array<name_rule, 45> k_name_rules{{
    {"colon", thing_type::colon},
    {"pearl", thing_type::pearl},
    {"polyp_gib", thing_type::polyp_gib},
    {"polyp", thing_type::polyp},
    {"steel_nail", thing_type::steel_nail},
    {"blood_fountain", thing_type::blood_fountain},
    {"barbed_wire", thing_type::barbed_wire},
    {"shaving", thing_type::shaving},
    {"battery", thing_type::battery},
    {"hook", thing_type::hook},
    {"razor", thing_type::razor},
    {"safety_pin", thing_type::safety_pin},
    {"shotgun_shell", thing_type::shotgun_shell},
    {"coin", thing_type::coin},
    {"thumb_tack", thing_type::thumb_tack},
    {"fatberg_gib", thing_type::fatberg_gib},
    {"fatberg", thing_type::fatberg},
    {"ring", thing_type::ring},
    {"chewing_gum", thing_type::chewing_gum},
    {"tick_gib", thing_type::tick_gib},
    {"tick", thing_type::tick},
    {"generic_gib", thing_type::generic_gib},
    {"worm_waste", thing_type::worm_waste},
    {"worm", thing_type::worm},
    {"egg_sack", thing_type::egg_sack},
    {"egg_larvae", thing_type::egg_larvae},
    {"fish_bone", thing_type::fish_bone},
    {"fish", thing_type::fish},
    {"louse_gib", thing_type::louse_gib},
    {"louse", thing_type::louse},
    {"toof", thing_type::toof},
    {"finger", thing_type::finger},
    {"ear", thing_type::ear},
    {"eye", thing_type::eye},
    {"peanut", thing_type::peanut},
    {"door", thing_type::door},
    {"fang", thing_type::fang},
    {"funny", thing_type::funny},
    {"sweetcorn", thing_type::sweetcorn},
    {"boiled_sweet", thing_type::boiled_sweet},
    {"dentures", thing_type::dentures},
    {"tusk", thing_type::tusk},
    {"scallop", thing_type::scallop},
    {"tubby_gib", thing_type::tubby_gib},
    {"tubby", thing_type::tubby},
}};

// What each kind can do; rows in enumeration order 0..44.
struct capability {
  // The rows below are filled by position, so a new flag needs a value at the same place in each
  // row and in k_nothing. The cream flag has no query of its own; it just picks the list in
  // get_splat_type.
  bool grab, pluck, fleshy, metal, cracky, sparks, fountain, start_plucked, death_explosion, gib, splat, cream;
  // One of the c_physics_layer numbers. The table uses 0, 3 and 11, the layers in c_scan_mask (1 +
  // 8 + 2048 = 2057), so the aiming rays can see every kind.
  int layer;
};
constexpr bool X = true;
constexpr bool _ = false;
// A row is found by its index alone and the comment at its end is not checked, so a row out of
// enumeration order gives its kind another's abilities. The fatberg row, for example, reads: can
// be grabbed, sounds cracky, explodes on death, leaves gibs and cream splats, lies on layer 11.
constexpr std::array<capability, 45> k_capabilities{{
    //  grab pluck flesh metal crack spark fount plckd death gib splat cream layer
    {_, _, X, _, _, _, _, _, _, _, _, _, 3},   // colon
    {X, _, X, _, _, _, X, _, X, X, X, _, 11},  // polyp
    {X, X, _, X, _, X, X, _, _, _, _, _, 11},  // steel_nail
    {X, _, X, _, _, _, _, _, _, _, _, _, 0},   // blood_fountain
    {X, _, X, _, _, _, _, _, _, _, _, _, 0},   // polyp_gib
    {X, X, _, X, _, X, X, _, _, _, _, _, 11},  // barbed_wire
    {X, X, _, X, _, X, X, _, _, _, _, _, 0},   // shaving
    {X, X, _, X, _, X, _, X, _, _, _, _, 0},   // battery
    {X, X, _, X, _, _, X, _, _, _, _, _, 11},  // hook
    {X, X, _, X, _, X, X, _, _, _, _, _, 11},  // razor
    {X, X, _, X, _, X, X, _, _, _, _, _, 0},   // safety_pin
    {X, X, _, X, _, X, _, X, _, _, _, _, 0},   // shotgun_shell
    {X, X, _, X, _, X, _, X, _, _, _, _, 0},   // coin
    {X, X, _, X, _, X, X, _, _, _, _, _, 11},  // thumb_tack
    {X, _, _, _, X, _, _, _, X, X, X, X, 11},  // fatberg
    {X, _, X, _, _, _, _, _, _, _, _, _, 0},   // chewing_gum
    {X, X, _, X, _, X, _, _, _, _, _, _, 0},   // ring
    {X, _, _, _, X, _, _, _, _, _, _, _, 0},   // fatberg_gib
    {X, _, X, _, _, _, X, _, X, X, X, _, 11},  // tick
    {X, _, X, _, _, _, _, _, _, _, _, _, 0},   // tick_gib
    {X, _, X, _, _, _, _, _, _, _, _, _, 0},   // generic_gib
    {X, X, X, _, _, _, X, _, _, _, _, _, 11},  // worm
    {X, _, X, _, _, _, _, _, X, X, X, X, 11},  // egg_sack
    {X, _, X, _, _, _, _, X, _, _, _, _, 0},   // egg_larvae
    {X, X, _, _, X, _, X, _, _, _, _, _, 11},  // fish_bone
    {X, X, _, _, _, _, _, X, _, _, _, _, 0},   // worm_waste
    {X, _, X, _, _, _, _, X, _, _, _, _, 0},   // fish
    {X, _, X, _, _, _, _, _, X, X, X, X, 11},  // louse
    {X, _, X, _, _, _, _, _, _, _, _, _, 0},   // louse_gib
    {X, X, _, _, X, _, X, _, _, _, _, _, 0},   // toof
    {X, X, X, _, _, _, X, _, _, _, _, _, 0},   // finger
    {X, _, X, _, _, _, X, _, X, X, X, _, 11},  // ear
    {X, _, X, _, _, _, _, _, X, X, X, X, 0},   // eye
    {X, X, _, _, X, _, _, X, _, _, _, _, 0},   // peanut
    {_, _, _, _, _, _, _, _, _, _, _, _, 11},  // door
    {X, X, _, _, X, _, X, _, _, _, _, _, 0},   // fang
    {_, _, X, _, _, _, _, _, _, _, _, _, 11},  // funny
    {X, X, X, _, _, _, _, X, _, _, _, _, 0},   // sweetcorn
    {X, X, _, _, X, _, _, _, _, _, _, _, 11},  // boiled_sweet
    {X, X, _, _, X, _, _, X, _, _, _, _, 0},   // dentures
    {X, X, _, _, X, X, X, _, _, _, _, _, 11},  // tusk
    {_, _, _, _, X, _, _, _, _, _, _, _, 0},   // scallop
    {_, _, _, _, X, _, _, _, _, _, _, _, 0},   // pearl
    {_, _, X, _, _, _, _, _, X, X, X, _, 0},   // tubby
    {X, X, X, _, _, _, _, X, _, _, _, _, 0},   // tubby_gib
}};

// `none` and any value outside the table can do nothing and lies on layer 0.
constexpr capability k_nothing{_, _, _, _, _, _, _, _, _, _, _, _, 0};

// The signed index lets the first test catch negative values; 44 is the last valid row and 45
// already gives k_nothing. Both results are constants, so the reference stays valid.
const capability& caps(thing_type t) {
  auto i = static_cast<std::int32_t>(t);
  if (i < 0 || i >= static_cast<std::int32_t>(k_capabilities.size())) return k_nothing;
  return k_capabilities[static_cast<std::size_t>(i)];
}

}  // namespace

// Set during static initialisation, whose order between source files is not fixed, so initialisers
// of globals elsewhere must not rely on these two.
const int help_lib::s_shader_color_prop = engine::shader::property_to_id("_Color");
const int help_lib::s_shader_maintex_prop = engine::shader::property_to_id("_MainTex");

// The match is case-sensitive and may be anywhere in the name, so prefixes and number suffixes do
// no harm: "bloody_generic_gib_2" gives generic_gib.
thing_type help_lib::get_thing_type_from_string(std::string_view n) {
  for (const auto& rule : k_name_rules)
    if (n.find(rule.substring) != std::string_view::npos) return rule.kind;
  return thing_type::none;
}

int help_lib::get_thing_type_num() { return static_cast<int>(k_capabilities.size()); }

// This query and those below read one column each through caps, so a kind's behaviour is changed
// in its table row, and an unknown kind gets false or layer 0.
bool help_lib::is_grabbable_and_not_colon(thing_type t) { return caps(t).grab; }
bool help_lib::is_pluckable(thing_type t) { return caps(t).pluck; }
bool help_lib::can_make_fleshy_grab_sound(thing_type t) { return caps(t).fleshy; }
bool help_lib::can_make_metallic_grab_sound(thing_type t) { return caps(t).metal; }
bool help_lib::can_make_cracky_grab_sound(thing_type t) { return caps(t).cracky; }
bool help_lib::can_make_sparks_with_cutter(thing_type t) { return caps(t).sparks; }
bool help_lib::can_make_blood_fountain(thing_type t) { return caps(t).fountain; }
bool help_lib::can_start_plucked(thing_type t) { return caps(t).start_plucked; }
bool help_lib::can_make_death_explosion(thing_type t) { return caps(t).death_explosion; }
bool help_lib::can_gib(thing_type t) { return caps(t).gib; }
bool help_lib::can_splat(thing_type t) { return caps(t).splat; }
int help_lib::get_correct_physics_layer(thing_type t) { return caps(t).layer; }

// Does not look at the splat flag: a coin would still get the blood list, so can_splat has to be
// asked separately. The list belongs to the manager and must not be used after it is gone, and its
// entries can be null where a template failed to load.
const std::vector<const engine::object_template*>& help_lib::get_splat_type(thing_type t) {
  static const std::vector<const engine::object_template*> none;
  gameplay_gameobjects* prefabs = get_prefabs();
  if (!prefabs) return none;
  return caps(t).cream ? prefabs->m_cream_splats : prefabs->m_blood_splats;
}

// After the opening entry each level index L has its intro at 1 + 5L and its three base scenes at
// 2 + 5L to 4 + 5L; for L = 2 these are 11 and 12 to 14. Scene names count from 1 but the index
// from 0, so level_3_2_scene carries "2". Saved progress is a position in this list, so inserting
// or moving rows changes where an existing save resumes.
const std::vector<std::vector<std::string>> help_lib::s_level_sequence{
    {"level_intro_outro_scene", "0"},
    {"level_intro_scene", "0"},
    {"level_base_scene", "level_1_1_scene", "0"},
    {"level_base_scene", "level_1_2_scene", "0"},
    {"level_base_scene", "level_1_3_scene", "0"},
    {"level_intro_outro_scene", "0"},
    {"level_intro_scene", "1"},
    {"level_base_scene", "level_2_1_scene", "1"},
    {"level_base_scene", "level_2_2_scene", "1"},
    {"level_base_scene", "level_2_3_scene", "1"},
    {"level_intro_outro_scene", "1"},
    {"level_intro_scene", "2"},
    {"level_base_scene", "level_3_1_scene", "2"},
    {"level_base_scene", "level_3_2_scene", "2"},
    {"level_base_scene", "level_3_3_scene", "2"},
    {"level_intro_outro_scene", "2"},
    {"level_intro_scene", "3"},
    {"level_base_scene", "level_4_1_scene", "3"},
    {"level_base_scene", "level_4_2_scene", "3"},
    {"level_base_scene", "level_4_3_scene", "3"},
    {"level_intro_outro_scene", "3"},
    {"level_intro_scene", "4"},
    {"level_base_scene", "level_5_1_scene", "4"},
    {"level_base_scene", "level_5_2_scene", "4"},
    {"level_base_scene", "level_5_3_scene", "4"},
    {"final_scene"},
};

// Position 25 is the final scene and 26 is the first that falls back to entry 0. Entries hold one
// to three strings, so callers must check the size before reading past the first.
const std::vector<std::string>& help_lib::get_level_sequence() {
  persistent_data* pd = get_persistent_data();
  int seq = pd ? pd->m_seq : 0;
  if (seq < 0 || seq >= static_cast<int>(s_level_sequence.size())) seq = 0;
  return s_level_sequence[static_cast<std::size_t>(seq)];
}

// Listening clips come first, at 0 to 2, and talking clips follow at 3 to 5; the next three lists
// keep this layout.
const std::vector<std::string> help_lib::s_doctor_clips{
    "doctor_listen_0_anim_clip", "doctor_listen_1_anim_clip", "doctor_listen_2_anim_clip",
    "doctor_talk_0_anim_clip",   "doctor_talk_1_anim_clip",   "doctor_talk_2_anim_clip"};
const std::vector<std::string> help_lib::s_old_lady_clips{
    "old_lady_listen_0_anim_clip", "old_lady_listen_1_anim_clip", "old_lady_listen_2_anim_clip",
    "old_lady_talk_0_anim_clip",   "old_lady_talk_1_anim_clip",   "old_lady_talk_2_anim_clip"};
const std::vector<std::string> help_lib::s_pica_clips{
    "pica_listen_0_anim_clip", "pica_listen_1_anim_clip", "pica_listen_2_anim_clip",
    "pica_talk_0_anim_clip",   "pica_talk_1_anim_clip",   "pica_talk_2_anim_clip"};
const std::vector<std::string> help_lib::s_fisherman_clips{
    "fisherman_listen_0_anim_clip", "fisherman_listen_1_anim_clip", "fisherman_listen_2_anim_clip",
    "fisherman_talk_0_anim_clip",   "fisherman_talk_1_anim_clip",   "fisherman_talk_2_anim_clip"};
// Shorter than the lists above: talking starts at index 1 here and in s_funny_clips, not at 3.
const std::vector<std::string> help_lib::s_tubby_clips{"tubby_man_listen_0_anim_clip", "tubby_man_talk_0_anim_clip",
                                                       "tubby_man_talk_1_anim_clip"};
const std::vector<std::string> help_lib::s_funny_clips{"funny_man_listen_0_anim_clip", "funny_man_talk_0_anim_clip"};
// Where a creature's list has an idle clip it stands first; s_finger_clips has just twitches.
const std::vector<std::string> help_lib::s_tick_clips{"tick_anim_idle", "tick_anim_squirm"};
const std::vector<std::string> help_lib::s_worm_clips{"worm_anim_idle", "worm_anim_idle2"};
const std::vector<std::string> help_lib::s_egg_larvae_clips{"egg_larvae_anim_idle"};
const std::vector<std::string> help_lib::s_fish_clips{"fish_anim_idle", "fish_anim_panic"};
const std::vector<std::string> help_lib::s_louse_clips{"louse_anim_idle", "louse_anim_panic"};
const std::vector<std::string> help_lib::s_finger_clips{"finger_anim_twitch", "finger_anim_twitch2",
                                                        "finger_anim_twitch3"};
const std::vector<std::string> help_lib::s_ear_clips{"ear_anim_idle"};
// Related clips are not side by side: the roars are at 1 and 7, the plain pain clips at 4 and 6.
// Code that picks by index depends on this order.
const std::vector<std::string> help_lib::s_clown_clips{
    "funny_anim_chase",   "funny_anim_roar",  "funny_anim_retreat", "funny_anim_chewing", "funny_anim_pain",
    "funny_anim_retreat_pain", "funny_anim_pain2", "funny_anim_roar2", "funny_anim_waiting", "funny_anim_death"};
const std::vector<std::string> help_lib::s_tubby_end_clips{"tubby_end_anim_idle", "tubby_end_anim_pain"};
// Holds pointers to the lists above, not copies, in level order: index 2, the one level_3_1_scene
// carries, gives s_fisherman_clips. The lists differ in length, so a clip index valid for one
// patient may be out of range for another.
const std::array<const std::vector<std::string>*, 5> help_lib::s_patient_clips{
    &s_old_lady_clips, &s_pica_clips, &s_fisherman_clips, &s_tubby_clips, &s_funny_clips};

}  // namespace pellimor
