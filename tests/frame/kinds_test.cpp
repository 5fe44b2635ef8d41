// Every kind's record: its name, how the jaws and its body treat it, what the blade and the beam
// end it with and what the autopilot plans for it. The things' and instruments' tests check that
// they do what the record says (tests/things/kinds_behaviour_test.cpp,
// tests/instruments/wear_test.cpp).
#include <string>

#include <gtest/gtest.h>

#include "frame/instrument_table.hpp"
#include "frame/kinds.hpp"

using pellimor::kind_of;
using pellimor::kind_record;
using pellimor::thing_type;

namespace {

struct kind_row {
  const char* name;
  // grab, pluck, starts plucked, fountain; material (flesh, metal, brittle); burst (blood, cream,
  // fatberg); splats (blood, cream)
  const char* body;
  const char* layer;
  // blade spray (blood, metal, fatberg chips, cream); blade end and beam end (Wall, Gib, Set off,
  // Cauterise, @ only told of the point); autopilot plan (cut, burn, fought, visit, flush)
  const char* instruments;
  // not an ailment, winces in the jaws, flushed in place, ends the step, a gib
  const char* extras;
};

// By kind value 0..44.
const kind_row k_rows[] = {
    {"colon", "....f..", "colon", "bWW.", "n"},
    {"polyp", "x..xfbb", "obstruction", "bG.c", ""},
    {"steel_nail", "xx.xm..", "obstruction", "m...", ""},
    {"blood_fountain", "x...f..", "default", "..Cb", ""},
    {"polyp_gib", "x...f..", "default", "....", "g"},
    {"barbed_wire", "xx.xm..", "obstruction", "m...", ""},
    {"shaving", "xx.xm..", "default", "m...", ""},
    {"battery", "xxx.m..", "default", "m...", ""},
    {"hook", "xx.xm..", "obstruction", "....", ""},
    {"razor", "xx.xm..", "obstruction", "m...", ""},
    {"safety_pin", "xx.xm..", "default", "m...", ""},
    {"shotgun_shell", "xxx.m..", "default", "mSS.", "e"},
    {"coin", "xxx.m..", "default", "m...", ""},
    {"thumb_tack", "xx.xm..", "obstruction", "m...", ""},
    {"fatberg", "x...bfc", "obstruction", "f.Gb", ""},
    {"chewing_gum", "x...f..", "default", "....", "n"},
    {"ring", "xx..m..", "default", "m...", "e"},
    {"fatberg_gib", "x...b..", "default", "....", "g"},
    {"tick", "x..xfbb", "obstruction", "bGGc", "j"},
    {"tick_gib", "x...f..", "default", "....", "g"},
    {"generic_gib", "x...f..", "default", "....", "g"},
    {"worm", "xx.xf..", "obstruction", "....", ""},
    {"egg_sack", "x...fcc", "obstruction", "cG.c", ""},
    {"egg_larvae", "x.x.f..", "default", "....", ""},
    {"fish_bone", "xx.xb..", "obstruction", "f...", ""},
    {"worm_waste", "xxx....", "default", "....", ""},
    {"fish", "x.x.f..", "default", "b...", ""},
    {"louse", "x...fcc", "obstruction", "cGGc", "j"},
    {"louse_gib", "x...f..", "default", "....", "g"},
    {"toof", "xx.xb..", "default", "m...", ""},
    {"finger", "xx.xf..", "default", "b...", ""},
    {"ear", "x..xfbb", "obstruction", "bG.c", ""},
    {"eye", "x...fcc", "default", "cGGc", ""},
    {"peanut", "xxx.b..", "default", "....", ""},
    {"door", ".......", "obstruction", "....", "n"},
    {"fang", "xx.xb..", "default", "f...", ""},
    {"funny", "....f..", "obstruction", "b@@f", ""},
    {"sweetcorn", "xxx.f..", "default", "....", ""},
    {"boiled_sweet", "xx..b..", "obstruction", "....", ""},
    {"dentures", "xxx.b..", "default", "....", ""},
    {"tusk", "xx.xb..", "obstruction", "m...", ""},
    {"scallop", "....b..", "default", "...v", ""},
    {"pearl", "....b..", "default", "...l", "le"},
    {"tubby", "....fbb", "default", "bGGc", ""},
    {"tubby_gib", "xxx.f..", "default", "....", "e"},
};

char letter(bool on) { return on ? 'x' : '.'; }

std::string body_of(const kind_record& k) {
  std::string s{letter(k.grab), letter(k.pluck), letter(k.start_plucked), letter(k.fountain)};
  s += ".fmb"[static_cast<int>(k.material)];
  s += ".bcf"[static_cast<int>(k.burst)];
  s += ".bc"[static_cast<int>(k.splats)];
  return s;
}

char end_of(const pellimor::wear_rule& r) {
  if (r.end == pellimor::wear_end::none) return r.wince == pellimor::wear_wince::at_point ? '@' : '.';
  return ".WGSC"[static_cast<int>(r.end)];
}

const pellimor::kind_effect& blade_of(const kind_record& k) {
  return pellimor::effect_of(pellimor::instrument_id("cutter"), k.kind);
}
const pellimor::kind_effect& beam_of(const kind_record& k) {
  return pellimor::effect_of(pellimor::instrument_id("laser"), k.kind);
}

// What the cutter and the laser do to it, from the instrument table, and the autopilot's plan.
std::string instruments_of(const kind_record& k) {
  return {".bmfc"[static_cast<int>(blade_of(k).spray)], end_of(blade_of(k).wear), end_of(beam_of(k).wear),
          ".cbfvl"[static_cast<int>(k.plan)]};
}

std::string extras_of(const kind_record& k) {
  std::string s;
  if (!k.ailment) s += 'n';
  if (k.winces_in_jaws) s += 'j';
  if (k.flushes_in_place) s += 'l';
  if (k.ends_step) s += 'e';
  if (k.is_gib) s += 'g';
  return s;
}

TEST(kinds, every_kind_has_its_name_and_its_row) {
  ASSERT_EQ(std::size(k_rows), static_cast<std::size_t>(pellimor::c_kind_count));
  for (int v = 0; v < pellimor::c_kind_count; ++v) {
    const auto& row = k_rows[v];
    SCOPED_TRACE(row.name);
    const auto t = static_cast<thing_type>(v);
    const kind_record& k = kind_of(t);
    EXPECT_EQ(k.kind, t);
    EXPECT_EQ(k.name, row.name);
    EXPECT_EQ(pellimor::kind_named(row.name), t);
    EXPECT_EQ(body_of(k), row.body);
    EXPECT_EQ(k.layer, row.layer);
    EXPECT_EQ(instruments_of(k), row.instruments);
    EXPECT_EQ(extras_of(k), row.extras);
    EXPECT_EQ(k.can_gib(), k.burst != pellimor::kind_burst::none) << "what bursts throws gibs";
  }
}

TEST(kinds, none_and_values_outside_the_table_do_nothing_lie_on_layer_0_and_count_as_ailments) {
  for (auto t : {thing_type::none, static_cast<thing_type>(45), static_cast<thing_type>(-7)}) {
    SCOPED_TRACE(static_cast<int>(t));
    const kind_record& k = kind_of(t);
    EXPECT_EQ(body_of(k), ".......");
    EXPECT_EQ(k.layer, "default");
    EXPECT_EQ(instruments_of(k), "....");
    EXPECT_EQ(extras_of(k), "");
    EXPECT_TRUE(k.ailment);
    EXPECT_FALSE(k.can_gib());
  }
}

// The autopilot only takes up an instrument for a kind that instrument can end.
TEST(kinds, what_the_autopilot_cuts_the_blade_bursts_and_what_it_burns_the_beam_ends) {
  for (int v = 0; v < pellimor::c_kind_count; ++v) {
    const kind_record& k = kind_of(static_cast<thing_type>(v));
    SCOPED_TRACE(std::string(k.name));
    if (k.plan == pellimor::kind_plan::cut) {
      EXPECT_EQ(blade_of(k).wear.end, pellimor::wear_end::gib);
      EXPECT_TRUE(blade_of(k).wear.works);
    }
    if (k.plan == pellimor::kind_plan::burn) {
      const auto& beam = beam_of(k).wear;
      EXPECT_TRUE(beam.end == pellimor::wear_end::gib || beam.end == pellimor::wear_end::cauterise);
      EXPECT_TRUE(beam.works);
    }
  }
}

// The wear details the rows above leave out: who is told every frame, who lasts through zero,
// who stains the wall and bloodies the blade, which ends complete a tutorial hint.
TEST(kinds, wear_details) {
  using pellimor::wear_wince;
  struct wear_case {
    thing_type kind;
    bool beam;  // else the blade
    wear_wince wince;
    bool past_zero, stain, bloody;
    int hint;
  };
  const wear_case cases[] = {
      {thing_type::polyp, false, wear_wince::none, false, true, true, 1},
      {thing_type::tick, false, wear_wince::while_alive, false, false, true, -1},
      {thing_type::louse, false, wear_wince::while_alive, false, false, true, -1},
      {thing_type::egg_sack, false, wear_wince::none, true, false, false, -1},
      {thing_type::shotgun_shell, false, wear_wince::none, true, false, false, -1},
      {thing_type::ear, false, wear_wince::none, false, true, true, -1},
      {thing_type::eye, false, wear_wince::none, false, true, true, -1},
      {thing_type::tubby, false, wear_wince::every_frame, false, false, true, -1},
      {thing_type::blood_fountain, true, wear_wince::none, false, false, false, 2},
      {thing_type::shotgun_shell, true, wear_wince::none, true, false, false, -1},
      {thing_type::tick, true, wear_wince::while_alive, false, false, false, -1},
      {thing_type::louse, true, wear_wince::while_alive, false, false, false, -1},
      {thing_type::eye, true, wear_wince::while_alive, false, false, false, -1},
      {thing_type::tubby, true, wear_wince::every_frame, false, false, false, -1},
      {thing_type::funny, true, wear_wince::at_point, false, false, false, -1},
      {thing_type::funny, false, wear_wince::at_point, false, false, false, -1},
  };
  for (const auto& c : cases) {
    const kind_record& k = kind_of(c.kind);
    const auto& r = (c.beam ? beam_of(k) : blade_of(k)).wear;
    SCOPED_TRACE(std::string(k.name) + (c.beam ? " under the beam" : " under the blade"));
    EXPECT_EQ(r.wince, c.wince);
    EXPECT_EQ(r.past_zero, c.past_zero);
    EXPECT_EQ(r.stain, c.stain);
    EXPECT_EQ(r.bloody, c.bloody);
    EXPECT_EQ(r.hint, c.hint);
  }
}

TEST(kind_names, count_is_45) { EXPECT_EQ(pellimor::c_kind_count, 45); }

// A kind is named exactly: a name that only holds a kind's name is none of them.
TEST(kind_names, only_a_kinds_own_name_names_it) {
  struct name_case {
    const char* name;
    thing_type kind;
  };
  const name_case cases[] = {
      {"polyp_gib", thing_type::polyp_gib}, {"polyp", thing_type::polyp}, {"pearl", thing_type::pearl},
      {"ear", thing_type::ear},             {"ring_box", thing_type::none}, {"earring", thing_type::none},
      {"polyp_gib_0", thing_type::none},    {"colon_polyp", thing_type::none}, {"Polyp", thing_type::none},
      {"", thing_type::none},               {"stethoscope", thing_type::none},
  };
  for (const auto& c : cases) EXPECT_EQ(pellimor::kind_named(c.name), c.kind) << c.name;
}

}  // namespace
