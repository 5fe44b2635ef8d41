#pragma once
// The instruments, one record each and the empty hand first: everything the game knows of an
// instrument outside its own class. Every count, bound and array size that depends on how many
// instruments there are derives from this table, so adding one is a row here, its class and its
// assets (its template, its button's icon, its sounds, its name and description in the language
// arrays).
#include <array>
#include <span>
#include <string_view>

#include "frame/kinds.hpp"

namespace pellimor {

// What an instrument does to one kind it works on by wearing it down.
struct kind_effect {
  thing_type kind = thing_type::none;
  wear_rule wear;
  blade_spray spray = blade_spray::none;  // what flies from under the cutter's blade
};

struct instrument_record {
  int id = 0;              // its place in the table: 0 the empty hand, then the instruments from 1
  std::string_view name;   // its component's type and its object on the instrument arm
  char key = '0';          // the number key that takes it up
  int save_slot = -1;      // its flag in the progress record's "wh" (description shown); -1: none
  int name_string = 0;     // its name in "weapon_name_language_data"
  int desc_string = -1;    // its description in "instrument_desc_language_data"; -1: none
  std::string_view icon;   // its button on the touch layout
  std::string_view object_template;  // what the instrument arm makes it from; empty for the hand
  float reach = 0.0f;      // the length of its aiming ray
  // The kinds it wears down and how; a kind it leaves out it does not wear.
  std::span<const kind_effect> effects{};
};

namespace instrument_effects {

// The cutter: its blade wears these, and sprays what each is made of.
inline constexpr std::array k_blade{
    kind_effect{thing_type::colon, {.works = true, .end = wear_end::wall}, blade_spray::blood},
    kind_effect{thing_type::polyp, {.works = true, .end = wear_end::gib, .stain = true, .bloody = true, .hint = 1},
                blade_spray::blood},
    kind_effect{thing_type::steel_nail, {}, blade_spray::metal},
    kind_effect{thing_type::barbed_wire, {}, blade_spray::metal},
    kind_effect{thing_type::shaving, {}, blade_spray::metal},
    kind_effect{thing_type::battery, {}, blade_spray::metal},
    kind_effect{thing_type::razor, {}, blade_spray::metal},
    kind_effect{thing_type::safety_pin, {}, blade_spray::metal},
    kind_effect{thing_type::shotgun_shell, {.works = true, .end = wear_end::set_off, .past_zero = true},
                blade_spray::metal},
    kind_effect{thing_type::coin, {}, blade_spray::metal},
    kind_effect{thing_type::thumb_tack, {}, blade_spray::metal},
    kind_effect{thing_type::fatberg, {}, blade_spray::chips},
    kind_effect{thing_type::ring, {}, blade_spray::metal},
    kind_effect{thing_type::tick,
                {.works = true, .end = wear_end::gib, .wince = wear_wince::while_alive, .bloody = true},
                blade_spray::blood},
    kind_effect{thing_type::egg_sack, {.works = true, .end = wear_end::gib, .past_zero = true}, blade_spray::cream},
    kind_effect{thing_type::fish_bone, {}, blade_spray::chips},
    kind_effect{thing_type::fish, {}, blade_spray::blood},
    kind_effect{thing_type::louse,
                {.works = true, .end = wear_end::gib, .wince = wear_wince::while_alive, .bloody = true},
                blade_spray::cream},
    kind_effect{thing_type::toof, {}, blade_spray::metal},
    kind_effect{thing_type::finger, {}, blade_spray::blood},
    kind_effect{thing_type::ear, {.works = true, .end = wear_end::gib, .stain = true, .bloody = true},
                blade_spray::blood},
    kind_effect{thing_type::eye, {.works = true, .end = wear_end::gib, .stain = true, .bloody = true},
                blade_spray::cream},
    kind_effect{thing_type::fang, {}, blade_spray::chips},
    kind_effect{thing_type::funny, {.works = true, .wince = wear_wince::at_point}, blade_spray::blood},
    kind_effect{thing_type::tusk, {}, blade_spray::metal},
    kind_effect{thing_type::tubby,
                {.works = true, .end = wear_end::gib, .wince = wear_wince::every_frame, .bloody = true},
                blade_spray::blood},
};

// The laser: its beam burns these.
inline constexpr std::array k_beam{
    kind_effect{thing_type::colon, {.end = wear_end::wall}},
    kind_effect{thing_type::blood_fountain, {.works = true, .end = wear_end::cauterise, .hint = 2}},
    kind_effect{thing_type::shotgun_shell, {.works = true, .end = wear_end::set_off, .past_zero = true}},
    kind_effect{thing_type::fatberg, {.works = true, .end = wear_end::gib}},
    kind_effect{thing_type::tick, {.works = true, .end = wear_end::gib, .wince = wear_wince::while_alive}},
    kind_effect{thing_type::louse, {.works = true, .end = wear_end::gib, .wince = wear_wince::while_alive}},
    kind_effect{thing_type::eye, {.works = true, .end = wear_end::gib, .wince = wear_wince::while_alive}},
    kind_effect{thing_type::funny, {.works = true, .wince = wear_wince::at_point}},
    kind_effect{thing_type::tubby, {.works = true, .end = wear_end::gib, .wince = wear_wince::every_frame}},
};

}  // namespace instrument_effects

inline constexpr std::array k_instruments{
    instrument_record{.id = 0, .name = "hand", .key = '0', .name_string = 0, .icon = "sprites/touch/weapon_0_hand"},
    instrument_record{.id = 1, .name = "scanner", .key = '1', .save_slot = 0, .name_string = 1, .desc_string = 0,
                      .icon = "sprites/touch/weapon_1_scanner",
                      .object_template = "gameobjects/instruments/scanner", .reach = 5.5f},
    instrument_record{.id = 2, .name = "grabber", .key = '2', .save_slot = 1, .name_string = 2, .desc_string = 1,
                      .icon = "sprites/touch/weapon_2_grabber",
                      .object_template = "gameobjects/instruments/grabber", .reach = 3.0f},
    instrument_record{.id = 3, .name = "cutter", .key = '3', .save_slot = 2, .name_string = 3, .desc_string = 2,
                      .icon = "sprites/touch/weapon_3_cutter", .object_template = "gameobjects/instruments/cutter",
                      .reach = 3.0f, .effects = instrument_effects::k_blade},
    instrument_record{.id = 4, .name = "laser", .key = '4', .save_slot = 3, .name_string = 4, .desc_string = 3,
                      .icon = "sprites/touch/weapon_4_laser", .object_template = "gameobjects/instruments/laser",
                      .reach = 5.5f, .effects = instrument_effects::k_beam},
    instrument_record{.id = 5, .name = "flusher", .key = '5', .save_slot = 4, .name_string = 5, .desc_string = 4,
                      .icon = "sprites/touch/weapon_5_flusher",
                      .object_template = "gameobjects/instruments/flusher", .reach = 5.5f},
};

// The empty hand and the number of instruments besides it.
inline constexpr int c_empty_hand = 0;
inline constexpr int c_instrument_count = static_cast<int>(k_instruments.size()) - 1;

// The instrument of that name; a name not in the table does not compile.
consteval int instrument_id(std::string_view name) {
  for (const auto& r : k_instruments)
    if (r.name == name) return r.id;
  throw "no instrument of that name";
}

// The number of flags the progress record keeps, one a slot.
inline constexpr int c_description_slots = [] {
  int n = 0;
  for (const auto& r : k_instruments)
    if (r.save_slot >= 0) ++n;
  return n;
}();

// True for 1 .. c_instrument_count, the instruments themselves.
constexpr bool is_instrument(int id) { return id > c_empty_hand && id <= c_instrument_count; }
// The record of an id; the empty hand's for anything outside the table.
constexpr const instrument_record& instrument_of(int id) {
  return k_instruments[static_cast<std::size_t>(id >= 0 && id <= c_instrument_count ? id : c_empty_hand)];
}
// What the instrument does to the kind: a record that wears nothing for a kind it leaves out.
const kind_effect& effect_of(int id, thing_type kind);

}  // namespace pellimor
