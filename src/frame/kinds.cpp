/*
 * Holds the rules of the kinds in one constant table and answers two lookups into it. A name read
 * from a template goes through kind_named and becomes a thing_type; kind_of then turns that value
 * into its record, using the value itself as the row index. This indexing holds only while the
 * rows stand in the enumeration's order, which a check at compile time enforces. Nothing here is
 * modified while the program runs, so the lookups may be called in any order and the references
 * kind_of returns stay valid throughout.
 */
#include "frame/kinds.hpp"

namespace pellimor {
namespace {

// One row a kind, in the enumeration's order 0..44; a field a row leaves out keeps the default
// in kinds.hpp (nothing held, nothing thrown).
constexpr std::array<kind_record, c_kind_count> k_kinds{{
    {.kind = thing_type::colon, .name = "colon", .material = kind_material::flesh, .layer = "colon", .ailment = false},
    {.kind = thing_type::polyp, .name = "polyp", .grab = true, .material = kind_material::flesh, .layer = "obstruction",
     .fountain = true, .burst = kind_burst::blood, .gibs = {{{gib_source::polyp_list, 0, 0.3f, 0.5f}}},
     .splats = kind_splats::blood, .plan = kind_plan::cut},
    {.kind = thing_type::steel_nail, .name = "steel_nail", .grab = true, .pluck = true,
     .material = kind_material::metal, .layer = "obstruction", .fountain = true},
    {.kind = thing_type::blood_fountain, .name = "blood_fountain", .grab = true, .material = kind_material::flesh,
     .plan = kind_plan::burn},
    {.kind = thing_type::polyp_gib, .name = "polyp_gib", .grab = true, .material = kind_material::flesh,
     .is_gib = true},
    {.kind = thing_type::barbed_wire, .name = "barbed_wire", .grab = true, .pluck = true,
     .material = kind_material::metal, .layer = "obstruction", .fountain = true},
    {.kind = thing_type::shaving, .name = "shaving", .grab = true, .pluck = true, .material = kind_material::metal,
     .fountain = true},
    {.kind = thing_type::battery, .name = "battery", .grab = true, .pluck = true, .start_plucked = true,
     .material = kind_material::metal},
    {.kind = thing_type::hook, .name = "hook", .grab = true, .pluck = true, .material = kind_material::metal,
     .layer = "obstruction", .fountain = true},
    {.kind = thing_type::razor, .name = "razor", .grab = true, .pluck = true, .material = kind_material::metal,
     .layer = "obstruction", .fountain = true},
    {.kind = thing_type::safety_pin, .name = "safety_pin", .grab = true, .pluck = true,
     .material = kind_material::metal, .fountain = true},
    {.kind = thing_type::shotgun_shell, .name = "shotgun_shell", .grab = true, .pluck = true, .start_plucked = true,
     .material = kind_material::metal, .ends_step = true},
    {.kind = thing_type::coin, .name = "coin", .grab = true, .pluck = true, .start_plucked = true,
     .material = kind_material::metal},
    {.kind = thing_type::thumb_tack, .name = "thumb_tack", .grab = true, .pluck = true,
     .material = kind_material::metal, .layer = "obstruction", .fountain = true},
    {.kind = thing_type::fatberg, .name = "fatberg", .grab = true, .material = kind_material::brittle, .layer = "obstruction",
     .burst = kind_burst::fatberg, .burst_volume = 0.75f, .gibs = {{{gib_source::fatberg_list, 0, 0.3f, 0.5f}}},
     .splats = kind_splats::cream, .plan = kind_plan::burn},
    {.kind = thing_type::chewing_gum, .name = "chewing_gum", .grab = true, .material = kind_material::flesh,
     .ailment = false},
    {.kind = thing_type::ring, .name = "ring", .grab = true, .pluck = true, .material = kind_material::metal,
     .ends_step = true},
    {.kind = thing_type::fatberg_gib, .name = "fatberg_gib", .grab = true, .material = kind_material::brittle,
     .is_gib = true},
    {.kind = thing_type::tick, .name = "tick", .grab = true, .winces_in_jaws = true, .material = kind_material::flesh,
     .layer = "obstruction", .fountain = true, .burst = kind_burst::blood,
     .gibs = {{{gib_source::tick, 1, 1.0f, 1.2f}, {gib_source::bloody, 2, 0.3f, 0.5f}}}, .splats = kind_splats::blood,
     .plan = kind_plan::cut},
    {.kind = thing_type::tick_gib, .name = "tick_gib", .grab = true, .material = kind_material::flesh, .is_gib = true},
    {.kind = thing_type::generic_gib, .name = "generic_gib", .grab = true, .material = kind_material::flesh,
     .is_gib = true},
    {.kind = thing_type::worm, .name = "worm", .grab = true, .pluck = true, .material = kind_material::flesh,
     .layer = "obstruction", .fountain = true},
    {.kind = thing_type::egg_sack, .name = "egg_sack", .grab = true, .material = kind_material::flesh, .layer = "obstruction",
     .burst = kind_burst::cream,
     .gibs = {{{gib_source::egg_larvae, 3, 0.4f, 0.6f}, {gib_source::unbloody, 3, 0.2f, 0.3f}}},
     .splats = kind_splats::cream, .plan = kind_plan::cut},
    {.kind = thing_type::egg_larvae, .name = "egg_larvae", .grab = true, .start_plucked = true,
     .material = kind_material::flesh},
    {.kind = thing_type::fish_bone, .name = "fish_bone", .grab = true, .pluck = true,
     .material = kind_material::brittle, .layer = "obstruction", .fountain = true},
    {.kind = thing_type::worm_waste, .name = "worm_waste", .grab = true, .pluck = true, .start_plucked = true},
    {.kind = thing_type::fish, .name = "fish", .grab = true, .start_plucked = true, .material = kind_material::flesh},
    {.kind = thing_type::louse, .name = "louse", .grab = true, .winces_in_jaws = true,
     .material = kind_material::flesh, .layer = "obstruction", .burst = kind_burst::cream,
     .gibs = {{{gib_source::louse, 1, 0.1f, 0.2f}, {gib_source::unbloody, 5, 0.1f, 0.2f}}}, .gib_force = 6.0f,
     .splats = kind_splats::cream, .plan = kind_plan::cut},
    {.kind = thing_type::louse_gib, .name = "louse_gib", .grab = true, .material = kind_material::flesh,
     .is_gib = true},
    {.kind = thing_type::toof, .name = "toof", .grab = true, .pluck = true, .material = kind_material::brittle,
     .fountain = true},
    {.kind = thing_type::finger, .name = "finger", .grab = true, .pluck = true, .material = kind_material::flesh,
     .fountain = true},
    {.kind = thing_type::ear, .name = "ear", .grab = true, .material = kind_material::flesh, .layer = "obstruction",
     .fountain = true, .burst = kind_burst::blood, .gibs = {{{gib_source::bloody, 6, 0.125f, 0.37f}}},
     .splats = kind_splats::blood, .plan = kind_plan::cut},
    {.kind = thing_type::eye, .name = "eye", .grab = true, .material = kind_material::flesh,
     .burst = kind_burst::cream, .gibs = {{{gib_source::unbloody, 3, 0.3f, 0.5f}}}, .gib_force = 5.0f,
     .splats = kind_splats::cream, .plan = kind_plan::cut},
    {.kind = thing_type::peanut, .name = "peanut", .grab = true, .pluck = true, .start_plucked = true,
     .material = kind_material::brittle},
    // The way on through the muscle, not a complaint: opened by walking up to it, never tallied.
    {.kind = thing_type::door, .name = "door", .layer = "obstruction", .ailment = false},
    {.kind = thing_type::fang, .name = "fang", .grab = true, .pluck = true, .material = kind_material::brittle,
     .fountain = true},
    {.kind = thing_type::funny, .name = "funny", .material = kind_material::flesh, .layer = "obstruction",
     .plan = kind_plan::burn_when_fought},
    {.kind = thing_type::sweetcorn, .name = "sweetcorn", .grab = true, .pluck = true, .start_plucked = true,
     .material = kind_material::flesh},
    {.kind = thing_type::boiled_sweet, .name = "boiled_sweet", .grab = true, .pluck = true,
     .material = kind_material::brittle, .layer = "obstruction"},
    {.kind = thing_type::dentures, .name = "dentures", .grab = true, .pluck = true, .start_plucked = true,
     .material = kind_material::brittle},
    {.kind = thing_type::tusk, .name = "tusk", .grab = true, .pluck = true, .material = kind_material::brittle,
     .layer = "obstruction", .fountain = true},
    {.kind = thing_type::scallop, .name = "scallop", .material = kind_material::brittle, .plan = kind_plan::visit},
    {.kind = thing_type::pearl, .name = "pearl", .material = kind_material::brittle, .flushes_in_place = true,
     .plan = kind_plan::flush, .ends_step = true},
    {.kind = thing_type::tubby, .name = "tubby", .material = kind_material::flesh, .burst = kind_burst::blood,
     .gibs = {{{gib_source::bloody, 10, 0.8f, 1.5f}}}, .splats = kind_splats::blood, .plan = kind_plan::cut},
    {.kind = thing_type::tubby_gib, .name = "tubby_gib", .grab = true, .pluck = true, .start_plucked = true,
     .material = kind_material::flesh, .ends_step = true},
}};

// Compares each row's kind with its index, at compile time. It catches a swap as well as a gap:
// with coin (12) and thumb_tack (13) exchanged, the row at 12 would carry 13 and the result is
// false. A row left off the end is caught too, because the array fills the missing place with a
// default record whose kind is none, and none is not a row's value.
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < k_kinds.size(); ++i)
    if (static_cast<std::size_t>(k_kinds[i].kind) != i) return false;
  // Getting here means that every value from 0 to c_kind_count - 1 has exactly one row, since a
  // duplicate would have to sit at an index that is not its own.
  return true;
}
// Without this a misplaced row would still compile, and kind_of would hand one kind the rules of
// another. Only the kind members are checked, so a new row's name must be kept unique by hand.
// Adding a kind means raising c_kind_count along with the enumeration and the table.
static_assert(rows_in_order(), "a kind's row sits at its value");

// The record handed out for values that have no row. It is a lasting object, not a temporary,
// because kind_of returns a reference. Every member keeps its default: the jaws do not hold it,
// can_gib() is false, its plan is by_hand, and it still counts as an ailment, so test the kind
// itself where that matters.
const kind_record k_nothing{};

}  // namespace

// A direct index with no search, cheap enough to call wherever a rule is needed. Callers always
// get a record and have no failure to test for.
const kind_record& kind_of(thing_type t) {
  // Signed, so that a value below zero stays negative and the range test can see it.
  const auto i = static_cast<std::int32_t>(t);
  // The last row is tubby_gib at 44, so 44 passes and 45 gets the empty record. The test must come
  // before the indexing, which does no bounds check of its own.
  if (i < 0 || i >= c_kind_count) return k_nothing;
  return k_kinds[static_cast<std::size_t>(i)];
}

// Compares whole names, case included, row by row. For "polyp_gib" it passes over row 1, since
// "polyp" is not equal to it, and stops at row 4. The cost grows with the table, which suits
// loading better than a call on every frame.
thing_type kind_named(std::string_view name) {
  // The first match wins, so if two rows shared a name the later kind could not be reached by it.
  for (const auto& k : k_kinds)
    if (k.name == name) return k.kind;
  // No match is an ordinary answer here, not an error; kind_field is what turns it into a load
  // failure that quotes the name.
  return thing_type::none;
}

}  // namespace pellimor
