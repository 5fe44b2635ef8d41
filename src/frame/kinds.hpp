#pragma once
// What each kind of thing is and does, one record a kind (the table is in kinds.cpp): how the
// jaws treat it, what it bursts into and what the autopilot does with it. The things, the
// instruments and the autopilot read their rules here, so a new kind or a changed rule is one
// row. How the instruments that wear things down (the cutter's blade, the laser's beam) treat
// each kind is theirs, in the instrument table (instrument_table.hpp).
#include <array>
#include <cstdint>
#include <string_view>

#include "frame/thing_type.hpp"

namespace pellimor {

// What it is made of: the sound it makes in the jaws and under the blade; the beam raises smoke
// from flesh and brittle things and sparks from metal.
enum class kind_material : std::uint8_t { none, flesh, metal, brittle };

// The death explosion's particles (from the particle catalogue).
enum class kind_burst : std::uint8_t { none, blood, cream, fatberg };
// The splats it leaves on the wall when it bursts.
enum class kind_splats : std::uint8_t { none, blood, cream };

// Where a group of gibs comes from in the object catalogue: a kind's own list, a single
// template, or the generic lists.
enum class gib_source : std::uint8_t { none, polyp_list, fatberg_list, tick, louse, egg_larvae, bloody, unbloody };

struct gib_group {
  gib_source from = gib_source::none;
  // Gibs thrown: a single template that many times, the generic lists' first three in turn;
  // a kind's own list gives each of its templates once and ignores the count.
  std::uint8_t count = 0;
  float min_scale = 0.0f;
  float max_scale = 0.0f;
};

// What the cutter sprays from under the blade.
enum class blade_spray : std::uint8_t { none, blood, metal, chips, cream };

// What a wearing instrument does when the kind's health has run out under it.
enum class wear_end : std::uint8_t {
  none,       // health is left alone
  wall,       // the wall: the instrument marks it and the wall's health starts again
  gib,        // it bursts (thing::gib_and_explode)
  set_off,    // a shotgun shell goes off, and the instrument's update stops on that frame
  cauterise,  // a blood fountain closes: scorched and gone
};

// How the thing is told it is being worn.
enum class wear_wince : std::uint8_t {
  none,
  while_alive,  // on_damaged() on every frame it survives
  every_frame,  // on_damaged() on every frame, the last one included, before it bursts
  at_point,     // on_damaged(point) on every frame; its health is its own affair
};

struct wear_rule {
  bool works = false;  // the crosshair answers "working"; the cutter buzzes at the rest
  wear_end end = wear_end::none;
  wear_wince wince = wear_wince::none;
  bool past_zero = false;  // ends on the frame after its health reaches zero, not on it
  bool stain = false;      // the wall where it stood is stained when it ends
  bool bloody = false;     // the instrument turns bloody when it ends
  std::int8_t hint = -1;   // the tutorial hint its end completes (the next one then shows)
};

// What the autopilot does with a kind it sees.
enum class kind_plan : std::uint8_t {
  by_hand,          // grab it out of the wall if it plucks, flush it once loose
  cut,
  burn,
  burn_when_fought, // the monster, once its fight has begun
  visit,            // swim up to it and look
  flush,            // flush it wherever it lies
};

struct kind_record {
  thing_type kind = thing_type::none;
  std::string_view name;  // the substring a scene object's name carries

  // In the jaws.
  bool grab = false;           // the grabber holds it (the wall is caught, not held)
  bool pluck = false;          // fixed in the wall, it tears out at the snap
  bool start_plucked = false;  // loose from the start; put back if it falls through the wall
  bool winces_in_jaws = false; // on_damaged() when the jaws close on it
  kind_material material = kind_material::none;
  std::string_view layer = "default";  // the physics layer of its colliders, by name
  bool ailment = true;            // counted in the level's tally of ailments
  bool flushes_in_place = false;  // the flusher takes it though it is never loose

  // Its body.
  bool fountain = false;  // a blood fountain waits behind it, shown when it is plucked or bursts
  kind_burst burst = kind_burst::none;
  float burst_volume = 0.3f;  // of the explosion's sound, times the sound option
  std::array<gib_group, 2> gibs{};
  float gib_force = 4.0f;  // the speed the gibs are thrown at
  kind_splats splats = kind_splats::none;

  // The autopilot.
  kind_plan plan = kind_plan::by_hand;
  bool ends_step = false;  // taking it ends the step (the level moves on)
  bool is_gib = false;     // thrown out of a burst: loose wherever it lies

  bool can_gib() const { return gibs[0].from != gib_source::none; }
};

// The number of real kinds, colon (0) to tubby_gib (44).
inline constexpr int c_kind_count = 45;

// The record of a kind; `none` and any value outside the table get a record that does nothing,
// lies on the default layer and counts as an ailment.
const kind_record& kind_of(thing_type t);
// The kind of that name exactly ("polyp_gib", never "polyp" for "polyp_gib"); none when no
// kind has it. Templates say their kind so (the member "m_kind", frame/kind_field.hpp).
thing_type kind_named(std::string_view name);

}  // namespace pellimor
