/*
 * Checks the help_lib functions that answer questions about a kind: its name, what it can do, its
 * splats and its physics layer. Each kind has a row in k_kinds, and caps_of asks all the
 * capability functions and spells the answers in the same form, so one string comparison covers
 * them. The fixture supplies the catalogue that the splat lookup needs. The last test covers the
 * search for a kind in an object's name, where the order of testing decides.
 */
#include <string>

#include <gtest/gtest.h>

#include "frame/gameplay_gameobjects.hpp"
#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/core/log.hpp"
#include "platform/io/resources.hpp"

namespace help_lib = pellimor::help_lib;
using pellimor::thing_type;

namespace {

// The position of a row is the kind's value, so a new kind has to be added at its own place and
// not simply where it reads well.
struct kind_row {
  const char* name;
  // grab, pluck, fleshy, metal, cracky, sparks, fountain, start plucked, death explosion,
  // gib, splat, cream
  const char* caps;
  // The layer's number, not a mask: 3 is the colon, 11 obstruction and 0 the default layer.
  int layer;
};

// By kind value 0..44.
const kind_row k_kinds[] = {
    {"colon", "..x.........", 3},
    {"polyp", "x.x...x.xxx.", 11},
    {"steel_nail", "xx.x.xx.....", 11},
    {"blood_fountain", "x.x.........", 0},
    {"polyp_gib", "x.x.........", 0},
    {"barbed_wire", "xx.x.xx.....", 11},
    {"shaving", "xx.x.xx.....", 0},
    {"battery", "xx.x.x.x....", 0},
    {"hook", "xx.x..x.....", 11},
    {"razor", "xx.x.xx.....", 11},
    {"safety_pin", "xx.x.xx.....", 0},
    {"shotgun_shell", "xx.x.x.x....", 0},
    {"coin", "xx.x.x.x....", 0},
    {"thumb_tack", "xx.x.xx.....", 11},
    {"fatberg", "x...x...xxxx", 11},
    {"chewing_gum", "x.x.........", 0},
    {"ring", "xx.x.x......", 0},
    {"fatberg_gib", "x...x.......", 0},
    {"tick", "x.x...x.xxx.", 11},
    {"tick_gib", "x.x.........", 0},
    {"generic_gib", "x.x.........", 0},
    {"worm", "xxx...x.....", 11},
    {"egg_sack", "x.x.....xxxx", 11},
    {"egg_larvae", "x.x....x....", 0},
    {"fish_bone", "xx..x.x.....", 11},
    {"worm_waste", "xx.....x....", 0},
    {"fish", "x.x....x....", 0},
    {"louse", "x.x.....xxxx", 11},
    {"louse_gib", "x.x.........", 0},
    {"toof", "xx..x.x.....", 0},
    {"finger", "xxx...x.....", 0},
    {"ear", "x.x...x.xxx.", 11},
    {"eye", "x.x.....xxxx", 0},
    {"peanut", "xx..x..x....", 0},
    {"door", "............", 11},
    {"fang", "xx..x.x.....", 0},
    {"funny", "..x.........", 11},
    {"sweetcorn", "xxx....x....", 0},
    {"boiled_sweet", "xx..x.......", 11},
    {"dentures", "xx..x..x....", 0},
    {"tusk", "xx..xxx.....", 11},
    {"scallop", "....x.......", 0},
    {"pearl", "....x.......", 0},
    {"tubby", "..x.....xxx.", 0},
    {"tubby_gib", "xxx....x....", 0},
};

// Writes one letter per capability, x for yes. The flags must stay in the order given at
// kind_row::caps: a steel nail can be grabbed and plucked, sounds metallic, sparks and can bleed,
// which gives "xx.x.xx.....".
std::string caps_of(thing_type t, const pellimor::gameplay_gameobjects& prefabs) {
  // get_splat_type returns a reference to one of the catalogue's own lists, so comparing addresses
  // tells which one. The last letter marks cream only: a kind with blood splats and a kind with
  // none both show a dot there, and the letter before it tells them apart.
  const bool cream = &help_lib::get_splat_type(t) == &prefabs.m_cream_splats;
  const bool flags[] = {help_lib::is_grabbable_and_not_colon(t),  help_lib::is_pluckable(t),
                        help_lib::can_make_fleshy_grab_sound(t),  help_lib::can_make_metallic_grab_sound(t),
                        help_lib::can_make_cracky_grab_sound(t),  help_lib::can_make_sparks_with_cutter(t),
                        help_lib::can_make_blood_fountain(t),     help_lib::can_start_plucked(t),
                        help_lib::can_make_death_explosion(t),    help_lib::can_gib(t),
                        help_lib::can_splat(t),                   cream};
  std::string s;
  for (bool f : flags) s += f ? 'x' : '.';
  return s;
}

// The catalogue must exist before caps_of is called, since that compares against its lists. Each
// list gets one template owned by the fixture, which is enough because the tests never spawn a
// splat.
struct kinds : ::testing::Test {
  engine::headless_world w;
  pellimor::gameplay_gameobjects* prefabs = nullptr;
  engine::object_template blood, cream;
  engine::log::capture quiet;  // the catalogue's assets are not needed here
  void SetUp() override {
    prefabs = w.create("catalogue").add_component<pellimor::gameplay_gameobjects>();
    prefabs->m_blood_splats = {&blood};
    prefabs->m_cream_splats = {&cream};
  }
};

TEST_F(kinds, every_kind_has_its_name_capabilities_and_layer) {
  // An ASSERT, because the loop below indexes the table up to 44 and must not run past a shorter
  // one.
  ASSERT_EQ(std::size(k_kinds), 45u);
  for (int v = 0; v < 45; ++v) {
    const auto& row = k_kinds[v];
    SCOPED_TRACE(row.name);
    const auto t = static_cast<thing_type>(v);
    EXPECT_EQ(help_lib::get_thing_type_from_string(row.name), t);
    EXPECT_EQ(caps_of(t, *prefabs), row.caps);
    EXPECT_EQ(help_lib::get_correct_physics_layer(t), row.layer);
  }
}

TEST_F(kinds, none_can_do_nothing_and_lies_on_layer_0) {
  EXPECT_EQ(caps_of(thing_type::none, *prefabs), "............");
  EXPECT_EQ(help_lib::get_correct_physics_layer(thing_type::none), 0);
  // Out of the table altogether: the same.
  EXPECT_EQ(caps_of(static_cast<thing_type>(45), *prefabs), "............");
}

TEST_F(kinds, splat_type_is_empty_without_a_catalogue) {
  // The component goes with its object, and the step lets the destruction take effect. A fatberg
  // has cream splats while the catalogue exists, so the empty list comes from its absence and not
  // from the kind.
  engine::world::instance().destroy(prefabs->game_object());
  w.step();
  EXPECT_TRUE(help_lib::get_splat_type(thing_type::fatberg).empty());
}

TEST(kind_names, count_is_45) { EXPECT_EQ(help_lib::get_thing_type_num(), 45); }

// This search accepts a name that merely contains a kind's name, unlike pellimor::kind_named,
// which wants it exact: "earring" is a ring here and none there.
TEST(kind_names, first_listed_substring_wins) {
  struct name_case {
    const char* name;
    thing_type kind;
  };
  // Neither the leftmost nor the longest match decides, only the order of testing.
  // "polyp_on_colon_wall" is a colon although polyp comes first in it. Names that contain another,
  // such as "fatberg_gib" and "worm_waste", therefore have to be tested before the shorter
  // "fatberg" and "worm".
  const name_case cases[] = {
      {"polyp_gib", thing_type::polyp_gib},
      {"polyp_gib (3)", thing_type::polyp_gib},
      {"big_polyp_2", thing_type::polyp},
      {"fatberg_gib_1", thing_type::fatberg_gib},
      {"tick_gib_0", thing_type::tick_gib},
      {"louse_gib_0", thing_type::louse_gib},
      {"tubby_gib_0", thing_type::tubby_gib},
      {"tubby_end", thing_type::tubby},
      {"worm_waste", thing_type::worm_waste},
      {"fish_bone", thing_type::fish_bone},
      {"fish_hook", thing_type::hook},          // "hook" is tested before "fish"
      {"pearl", thing_type::pearl},             // though it holds "ear"
      {"left_ear", thing_type::ear},
      {"earring", thing_type::ring},            // "ring" before "ear"
      {"colon_polyp", thing_type::colon},       // colon wins over everything
      {"polyp_on_colon_wall", thing_type::colon},
      {"bloody_generic_gib_2", thing_type::generic_gib},
      {"coin_stack", thing_type::coin},
      {"eyeball", thing_type::eye},
      {"Polyp", thing_type::none},              // case-sensitive
      {"", thing_type::none},
      {"stethoscope", thing_type::none},
  };
  for (const auto& c : cases) EXPECT_EQ(help_lib::get_thing_type_from_string(c.name), c.kind) << c.name;
}

}  // namespace
