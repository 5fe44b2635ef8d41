// Every kind's thing does what its record says: the layer of its colliders, loose or fixed from
// the start, a fountain waiting behind it, an explosion, gibs thrown at the kind's force, splats
// on the wall, and a place in the level's tally of ailments.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "flow/level_controller.hpp"
#include "frame/gameplay_gameobjects.hpp"
#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/physics_layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "things/grabbable.hpp"
#include "things_fixture.hpp"

namespace {

using pellimor::gib_source;
using pellimor::kind_of;
using pellimor::kind_record;
using pellimor::thing;
using pellimor::thing_type;

// A 0.2 box with a rigid body resting on the floor, of the kind given.
thing& probe(test::things_level& level, const kind_record& k, float x) {
  // The centre is at 0.1, half the box's height, so it rests on a floor at zero. The body is made
  // kinematic here, so a kind that starts plucked has to free it itself, and the test below can
  // see that it did.
  auto& o = level.make_json({{"name", std::string(k.name) + "_probe"},
                             {"position", {x, 0.1, 0}},
                             {"components",
                              {{{"type", "rigid_body"}, {"m_mass", 1.0}, {"m_is_kinematic", true}},
                               {{"type", "box_collider"}, {"m_size", {0.2, 0.2, 0.2}}},
                               {{"type", "mesh_renderer"}, {"m_mesh", {{"generator", "box"}, {"size", {0.2, 0.2, 0.2}}}}},
                               {{"type", "grabbable"}, {"m_kind", std::string(k.name)}}}}});
  return *o.get_component<pellimor::grabbable>();
}

// Works out how many gibs a thing should own. An entry drawing on a catalogue list adds the whole
// list and its own count is ignored; any other entry adds its count. With five polyp gibs in the
// catalogue, a polyp entry plus an entry of three gives eight.
std::size_t gibs_in_record(const kind_record& k, const pellimor::gameplay_gameobjects& catalogue) {
  std::size_t n = 0;
  for (const auto& g : k.gibs) {
    if (g.from == gib_source::polyp_list)
      n += catalogue.m_polyp_gibs.size();
    else if (g.from == gib_source::fatberg_list)
      n += catalogue.m_fatberg_gibs.size();
    else
      n += g.count;
  }
  return n;
}

TEST(kinds_behaviour, every_kinds_thing_is_made_and_bursts_as_its_record_says) {
  // Goes through the kinds by number, so their values must run from zero without gaps. A kind
  // added within c_kind_count is tested without any change here.
  for (int v = 0; v < pellimor::c_kind_count; ++v) {
    const kind_record& k = kind_of(static_cast<thing_type>(v));
    SCOPED_TRACE(std::string(k.name));
    // A new level for each kind keeps the gibs and the ailments of the last one out of the checks.
    test::things_level level;
    level.floor();
    auto* lc = level.level_controller().get_component<pellimor::level_controller>();
    thing& t = probe(level, k, 0.0f);
    level.step();

    EXPECT_EQ(t.m_thing_type, k.kind);
    for (auto* c : t.m_collider) EXPECT_EQ(c->game_object().layer(), pellimor::physics_layers::named(k.layer));
    EXPECT_EQ(t.m_is_plucked, k.start_plucked);
    EXPECT_EQ(t.m_rigidbody->is_kinematic(), !k.start_plucked);
    EXPECT_EQ(t.m_blood_fountain != nullptr, k.fountain);
    EXPECT_EQ(t.m_death_explosion != nullptr, k.burst != pellimor::kind_burst::none);
    EXPECT_EQ(t.m_splats.empty(), k.splats == pellimor::kind_splats::none);
    // Counting instead of searching also catches a thing that has entered itself in the tally
    // twice.
    EXPECT_EQ(std::count(lc->ailments().begin(), lc->ailments().end(), &t.game_object()), k.ailment ? 1 : 0);
    const auto* catalogue = pellimor::gameplay_gameobjects::get();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(t.m_gibs.size(), gibs_in_record(k, *catalogue));

    // The checks after this run without a step, so the gibs still have the exact speed they were
    // thrown at, before gravity or a collision can alter it.
    t.gib_and_explode(t.transform().position());
    EXPECT_FALSE(t.game_object().active_self());
    for (thing* g : t.m_gibs) {
      // An assertion that fails here ends the whole test, so the kinds after this one are not
      // tried in that run.
      ASSERT_TRUE(g->game_object().active_self());
      EXPECT_NEAR(glm::length(g->m_rigidbody->velocity()), k.gib_force, 1e-3f);
    }
    if (t.m_death_explosion) {
      EXPECT_TRUE(t.m_death_explosion->active_self());
    }
    for (auto* s : t.m_splats) EXPECT_TRUE(s->active_self());
  }
}

TEST(kinds_behaviour, a_splattable_thing_in_a_scene_without_an_object_catalogue_leaves_no_splats) {
  test::things_level level;
  level.floor();
  auto* catalogue = pellimor::gameplay_gameobjects::get();
  ASSERT_NE(catalogue, nullptr);
  // The catalogue has to go before the probe is made, because the thing must set itself up without
  // it. Both of its lists should then come out empty, with no failure on the way.
  engine::world::instance().destroy(catalogue->game_object());
  level.step();
  thing& t = probe(level, kind_of(thing_type::fatberg), 0.0f);
  level.step();
  EXPECT_TRUE(t.m_splats.empty());
  EXPECT_TRUE(t.m_gibs.empty());
}

}  // namespace
