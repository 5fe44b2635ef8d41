/*
 * Takes things through their life in a small level: fixed on the wall, plucked loose, settled,
 * flushed, carried or blown up. A test builds a things_level, spawns from a template or JSON, and
 * sets public fields to reach the moment it wants. It then either calls one update by hand or
 * steps the world, and checks the rigid body, layers, active flags or lists. The order matters:
 * gibs, splats, blood fountains and the ailment list are looked at after a step, because they are
 * filled in when components first run. Parameter tables hold the cases on either side of each
 * limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "colon/colon.hpp"
#include "colon/splat.hpp"
#include "flow/level_controller.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/blood_fountain.hpp"
#include "things/grabbable.hpp"
#include "things/polyp.hpp"
#include "things/thing.hpp"
#include "things/worm_instancer.hpp"
#include "things_fixture.hpp"

namespace {

using engine::vec3;
using pellimor::thing;
using pellimor::thing_type;

// Loose things settle: left alone for a second, frozen when at rest until two seconds, frozen
// whatever their speed after that.
struct settle_case {
  // Seconds the thing has already been loose. The test takes it off the current time to get the
  // start time.
  float elapsed;
  vec3 velocity;
  vec3 spin;
  bool frozen;
};

// Empty on purpose: each case builds its own level in the test body, so no body or clock carries
// over.
class settling : public ::testing::TestWithParam<settle_case> {};

TEST_P(settling, freezes_by_elapsed_time_and_rest) {
  test::things_level level;
  thing& coin = level.make_thing("things/coin", vec3(0, 3, 0));
  coin.m_rigidbody->set_use_gravity(false);
  const auto& c = GetParam();
  // Backdating the start replaces waiting. No world step runs before on_dynamic_update, so the
  // speeds set below reach it unchanged.
  coin.m_dynamic_start_time = engine::time::now() - c.elapsed;
  coin.m_rigidbody->set_velocity(c.velocity);
  coin.m_rigidbody->set_angular_velocity(c.spin);
  coin.on_dynamic_update();
  EXPECT_EQ(coin.m_rigidbody->is_kinematic(), c.frozen);
}

// At 0.9 s even a still coin stays loose. At 1.5 s a speed of 0.5 in either movement or spin alone
// keeps it loose, while 0.005 in both counts as rest, so the rest limit lies between those. At
// 2.05 s it freezes even at speed 3 and spin 4.
INSTANTIATE_TEST_SUITE_P(cases, settling,
                         ::testing::Values(settle_case{0.9f, vec3(0), vec3(0), false},
                                           settle_case{1.2f, vec3(0), vec3(0), true},
                                           settle_case{1.5f, vec3(0, 0, 0.5f), vec3(0), false},
                                           settle_case{1.5f, vec3(0), vec3(0.5f, 0, 0), false},
                                           settle_case{1.5f, vec3(0.005f, 0, 0), vec3(0, 0.005f, 0), true},
                                           settle_case{2.05f, vec3(3, 0, 0), vec3(4, 0, 0), true}));

TEST(things, a_dropped_coin_comes_to_rest_on_the_floor_and_records_where) {
  test::things_level level;
  level.floor();
  thing& coin = level.make_thing("things/coin", vec3(0, 0.5f, 0));
  ASSERT_TRUE(coin.m_is_plucked);  // coins start loose
  EXPECT_FALSE(coin.m_rigidbody->is_kinematic());
  // 2.2 s passes the two-second mark, where a loose thing freezes at any speed, so the result does
  // not hang on how long the coin bounces.
  level.world.step_seconds(2.2);
  EXPECT_TRUE(coin.m_rigidbody->is_kinematic());
  // Settling stores the resting place as the new start position, replacing the height of 0.5 it
  // was made at.
  EXPECT_NEAR(coin.m_start_position.y, coin.m_rigidbody->position().y, 1e-4f);
  // The floor's top is at y 0, so these bounds allow for the coin's thickness above it and a
  // slight sink below.
  EXPECT_LT(coin.m_rigidbody->position().y, 0.1f);
  EXPECT_GT(coin.m_rigidbody->position().y, -0.05f);
}

// A thing that starts loose and settles 9 units or more from where it was released fell through
// the wall: it goes back to its creation pose and falls again.
class fell_through : public ::testing::TestWithParam<std::pair<float, bool>> {};

// The release point is set apart from the creation point to show which one the distance is
// measured from. At x 8.99 the coin is 8.99 from its release point but about 9.21 from where it
// was made, and it must stay put.
TEST_P(fell_through, resets_from_nine_units) {
  test::things_level level;
  const vec3 made_at(0, 2, 0);
  thing& coin = level.make_thing("things/coin", made_at, engine::math::euler(0, 30, 0));
  coin.m_rigidbody->set_use_gravity(false);
  coin.m_release_position = vec3(0, 0, 0);
  coin.m_rigidbody->set_position(vec3(GetParam().first, 0, 0));
  // 2.5 s is past the two-second limit, so this single update has to settle the coin or send it
  // back.
  coin.m_dynamic_start_time = engine::time::now() - 2.5f;
  coin.on_dynamic_update();
  const bool reset = GetParam().second;
  // A coin sent back is left loose to fall again; one that stays is frozen. The kinematic flag
  // therefore tells the two outcomes apart.
  EXPECT_EQ(!coin.m_rigidbody->is_kinematic(), reset);
  if (reset) {
    EXPECT_NEAR(glm::length(coin.m_rigidbody->position() - made_at), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::math::angle(coin.m_rigidbody->rotation(), engine::math::euler(0, 30, 0)), 0.0f, 0.01f);
    // Release point and timer are both renewed. With the old ones, the next update would find the
    // coin overdue and measure it from the wrong place.
    EXPECT_EQ(coin.m_release_position, made_at);
    EXPECT_FLOAT_EQ(coin.m_dynamic_start_time, engine::time::now());
  } else {
    EXPECT_NEAR(coin.m_rigidbody->position().x, GetParam().first, 1e-5f);
  }
}

// The limit is inclusive: exactly 9 resets and 8.99 does not.
INSTANTIATE_TEST_SUITE_P(distances, fell_through,
                         ::testing::Values(std::pair{9.0f, true}, std::pair{8.99f, false}, std::pair{20.0f, true}));

TEST(things, a_plucked_kind_that_does_not_start_loose_is_never_put_back) {
  test::things_level level;
  thing& nail = level.make_thing("things/steel_nail", vec3(0, 2, 0));
  nail.start_pluck(vec3(0), 0.2f, 4.0f);
  // 12 units is well past the nine that send a coin back, yet the nail, which starts fixed to the
  // wall, just freezes where it is.
  nail.m_rigidbody->set_position(vec3(12, 0, 0));
  nail.m_dynamic_start_time = engine::time::now() - 2.5f;
  nail.on_dynamic_update();
  EXPECT_TRUE(nail.m_rigidbody->is_kinematic());
  EXPECT_NEAR(nail.m_rigidbody->position().x, 12.0f, 1e-5f);
}

// A flushed thing leaves play once out of the camera's sight: beyond 14 units, or beyond 4.5
// units and behind the camera.
struct flush_case {
  vec3 position;
  bool completes;
};

class flush_distance : public ::testing::TestWithParam<flush_case> {};

TEST_P(flush_distance, completes_out_of_sight) {
  test::things_level level;
  // The camera gets no position, so the cases below are laid out around the origin with +z as
  // ahead.
  level.camera();
  thing& coin = level.make_thing("things/coin", GetParam().position);
  coin.start_flush();
  coin.on_flush_update();
  // Completing a flush shows as the object being switched off, which is what is read here.
  EXPECT_EQ(!coin.game_object().active_self(), GetParam().completes);
}

// Makes (c_side, 0, -0.2) a unit vector: 0.98 squared plus 0.2 squared is 1. Scaled by 5 it is
// exactly 5 units away, with a dot product of -0.2 against the camera's forward.
const float c_side = std::sqrt(1.0f - 0.2f * 0.2f);
// Distance and direction are tested separately. Straight behind at 4 units stays because it is
// under 4.5; at 5 units a dot of -0.2 counts as behind but -0.0999 does not. Past 14 units
// direction no longer matters, so 15 straight ahead completes.
INSTANTIATE_TEST_SUITE_P(
    positions, flush_distance,
    ::testing::Values(flush_case{vec3(0, 0, -4), false},                     // behind, but near
                      flush_case{vec3(4.4f, 0, 0.5f), false},                // in reach
                      flush_case{vec3(5 * c_side, 0, -5 * 0.2f), true},      // 5 units, dot -0.2
                      flush_case{vec3(5 * 0.995f, 0, -5 * 0.0999f), false},  // 5 units, dot just above -0.1
                      flush_case{vec3(0, 0, 10), false},                     // ahead within 14
                      flush_case{vec3(0, 0, 15), true}));                    // ahead beyond 14

TEST(things, flushing_wets_the_wall_at_once_and_then_once_a_second) {
  test::things_level level;
  level.camera();
  auto& tube = level.colon_tube();
  auto* wall = tube.get_component<pellimor::colon>();
  thing& coin = level.make_thing("things/coin", vec3(0, -1.2f, 2));
  // Lets the wall and coin run once before the flush begins, so that loop step 1 is the first
  // flushing step.
  level.step();
  coin.m_rigidbody->set_use_gravity(false);
  coin.start_flush();
  std::vector<int> stamped_at;
  // 160 steps of 0.02 s are 3.2 s, enough for stamps near steps 1, 51, 101 and 151, and too short
  // for a fifth.
  for (int i = 1; i <= 160; ++i) {
    // Clearing the wetness before each step means any alpha read afterwards was written in that
    // step. Without it an old stamp would be counted again.
    for (auto& c : wall->m_output_colours) c.a = 0.0f;
    level.step();
    float wettest = 0.0f;
    for (auto& c : wall->m_output_colours) wettest = std::max(wettest, c.a);
    if (wettest == 0.5f) stamped_at.push_back(i);
  }
  // The coin must still be in play, since a finished flush would cut the stamps short and make the
  // count below misleading.
  ASSERT_TRUE(coin.game_object().active_self());
  // At once, then every 50 steps of 0.02 s (give or take the last step's rounding).
  ASSERT_EQ(stamped_at.size(), 4u);
  EXPECT_EQ(stamped_at[0], 1);
  for (std::size_t i = 1; i < stamped_at.size(); ++i) {
    EXPECT_GE(stamped_at[i] - stamped_at[i - 1], 49);
    EXPECT_LE(stamped_at[i] - stamped_at[i - 1], 51);
  }
}

TEST(things, flushing_drifts_back_against_the_colon_direction) {
  test::things_level level;
  level.camera();
  thing& coin = level.make_thing("things/coin", vec3(0, 0, 3));
  level.step();
  coin.m_rigidbody->set_use_gravity(false);
  coin.start_flush();
  // 25 steps are half a second, so at about 1.333 units a second the coin moves some 0.67, from z
  // 3 to about 2.33. The bounds of 2.8 and 1.9 leave room for speeding up and drag.
  level.step(25);
  // Against the camera's forward (no waypoints): about 1.333 units a second towards -z.
  EXPECT_LT(coin.m_rigidbody->position().z, 3.0f - 0.2f);
  EXPECT_GT(coin.m_rigidbody->position().z, 3.0f - 1.1f);
}

// Blowing a thing up throws its gibs loose at a force that depends on its kind, scaled to it.
struct gib_case {
  std::string tpl;
  std::size_t gibs;
  // Compared with each gib's speed straight after the blast, so it works as a speed in units a
  // second.
  float force;
  // Limits for a gib's local scale when the thing itself has scale 1.
  float min_scale;
  float max_scale;
};

class gibbing : public ::testing::TestWithParam<gib_case> {};

TEST_P(gibbing, gibs_fly_out_at_the_kinds_force) {
  test::things_level level;
  const auto& c = GetParam();
  auto& o = level.make(c.tpl, vec3(0, 0.2f, 0));
  // Gib sizes follow the thing's scale, so it is set to 1 before the step that prepares them.
  // Setting it later would leave the table's ranges not matching.
  o.transform().set_local_scale(vec3(1.0f));
  level.step();
  thing& t = *o.get_component<thing>();
  ASSERT_EQ(t.m_gibs.size(), c.gibs);
  // The gibs exist beforehand but stay switched off until the blast.
  for (thing* g : t.m_gibs) {
    EXPECT_FALSE(g->game_object().active_self());
    const float s = g->transform().local_scale().x;
    EXPECT_GE(s, c.min_scale - 1e-5f);
    EXPECT_LE(s, c.max_scale + 1e-5f);
  }
  t.gib_and_explode(vec3(0, 0.3f, 0));
  EXPECT_FALSE(o.active_self());
  // No step runs between the blast and these checks, so gravity and collisions have not yet
  // changed the speeds.
  for (thing* g : t.m_gibs) {
    EXPECT_TRUE(g->game_object().active_self());
    EXPECT_TRUE(g->m_is_plucked);
    EXPECT_FALSE(g->m_rigidbody->is_kinematic());
    EXPECT_NEAR(glm::length(g->m_rigidbody->velocity()), c.force, 1e-3f);
  }
}

// The last argument names each case by dropping the seven characters of "things/", giving "louse"
// or "egg_sack". GoogleTest allows no slash in a test name.
INSTANTIATE_TEST_SUITE_P(kinds, gibbing,
                         ::testing::Values(gib_case{"things/louse", 6, 6.0f, 0.1f, 0.2f},
                                           gib_case{"things/eye", 3, 5.0f, 0.3f, 0.5f},
                                           gib_case{"things/polyp", 3, 4.0f, 0.3f, 0.5f},
                                           gib_case{"things/ear", 6, 4.0f, 0.125f, 0.37f},
                                           gib_case{"things/fatberg", 3, 4.0f, 0.3f, 0.5f},
                                           gib_case{"things/egg_sack", 6, 4.0f, 0.2f, 0.6f}),
                         [](const auto& param_info) { return param_info.param.tpl.substr(7); });

// The order of m_gibs matters: the first is the tick's own body at 1 to 1.2 times size, followed
// by generic gibs.
TEST(things, the_tick_throws_its_own_body_at_full_size) {
  test::things_level level;
  thing& t = level.make_thing("things/tick", vec3(0, 0.2f, 0));
  level.step();
  ASSERT_EQ(t.m_gibs.size(), 3u);
  EXPECT_EQ(t.m_gibs[0]->m_thing_type, thing_type::tick_gib);
  EXPECT_GE(t.m_gibs[0]->transform().local_scale().x, 1.0f);
  EXPECT_LE(t.m_gibs[0]->transform().local_scale().x, 1.2f);
  EXPECT_EQ(t.m_gibs[1]->m_thing_type, thing_type::generic_gib);
}

TEST(things, ailments_register_when_they_first_run_except_the_wall_and_chewing_gum) {
  test::things_level level;
  auto* lc = level.level_controller().get_component<pellimor::level_controller>();
  auto& wall = level.colon_tube();
  auto& gum = level.make("things/chewing_gum", vec3(0, -1.4f, 1));
  auto& nail = level.make("things/steel_nail", vec3(0, -1.4f, 2));
  auto& polyp = level.make("things/polyp", vec3(0, -1.4f, 3));
  EXPECT_TRUE(lc->ailments().empty());  // not before they first run
  level.step();
  // Looks an object up by address, so two things made from the same template are not confused.
  auto listed = [&](engine::scene_object& o) {
    return std::find(lc->ailments().begin(), lc->ailments().end(), &o) != lc->ailments().end();
  };
  EXPECT_FALSE(listed(wall));
  EXPECT_FALSE(listed(gum));
  EXPECT_TRUE(listed(nail));
  EXPECT_TRUE(listed(polyp));
  const std::size_t before = lc->ailments().size();
  // Gibs and the blood fountain count once they are shown and first run.
  auto* p = polyp.get_component<thing>();
  ASSERT_NE(p->m_blood_fountain, nullptr);
  EXPECT_FALSE(listed(p->m_blood_fountain->game_object()));
  p->gib_and_explode(vec3(0, -1.2f, 3));
  level.step();
  // A polyp with three gibs adds four entries, three gibs and one fountain. The sum also needs the
  // blown-up polyp to stay on the list.
  EXPECT_EQ(lc->ailments().size(), before + p->m_gibs.size() + 1);
  for (thing* g : p->m_gibs) EXPECT_TRUE(listed(g->game_object()));
  EXPECT_TRUE(listed(p->m_blood_fountain->game_object()));
}

TEST(things, the_door_the_chasing_monster_and_the_worms_the_monster_throws_are_not_ailments) {
  test::things_level level;
  auto* lc = level.level_controller().get_component<pellimor::level_controller>();
  level.colon_tube();
  auto& door = level.make("things/door", vec3(0, 0, 4));
  auto& chase = level.make("boss/funny_5_2", vec3(0, 0, 6));
  auto& placed = level.make("things/worm", vec3(0, -1.4f, 2));
  auto& mouth = level.make_json({{"name", "mouth_worm_instancer"},
                                 {"position", {0, 0, 3}},
                                 {"components", {{{"type", "worm_instancer"}, {"m_prefab", "gameobjects/things/worm"}}}}});
  auto& caller = level.make_json({{"name", "boss"}});
  level.step();
  // A plain component that serves only to own the routine; the instancer's emit returns it and the
  // caller has to start it.
  auto* owner = caller.add_component<engine::component>();
  owner->start_routine(mouth.get_component<pellimor::worm_instancer>()->emit(3));
  // The routine goes on as the world steps, so it gets 60 steps, 1.2 s, to throw all three worms.
  for (int i = 0; i < 60; ++i) level.step();
  auto listed = [&](engine::scene_object& o) {
    return std::find(lc->ailments().begin(), lc->ailments().end(), &o) != lc->ailments().end();
  };
  EXPECT_FALSE(listed(door));
  EXPECT_FALSE(listed(chase));
  EXPECT_TRUE(listed(placed)) << "a worm in the wall is the patient's own";
  int thrown = 0;
  // Every worm in play other than the placed one was thrown by the instancer. The count after the
  // loop keeps the check from passing when none came out.
  for (auto* t : thing::in_play())
    if (t->m_thing_type == thing_type::worm && &t->game_object() != &placed) {
      ++thrown;
      EXPECT_FALSE(listed(t->game_object()));
    }
  EXPECT_EQ(thrown, 3);
}

TEST(things, a_thing_without_a_blood_direction_leaves_along_its_own_up) {
  test::things_level level;
  const auto tilt = engine::math::euler(0, 0, 90);  // up becomes -x
  thing& coin = level.make_thing("things/coin", vec3(0, 5, 0), tilt);
  level.step();
  // The first step stores the thing's own up as its pluck direction, here -x because of the tilt.
  EXPECT_NEAR(glm::length(coin.m_pluck_vector - vec3(-1, 0, 0)), 0.0f, 1e-5f);
  coin.m_rigidbody->set_use_gravity(false);
  // The coin starts loose and has fallen for one step, so that speed is cleared to leave only what
  // the pluck gives.
  coin.m_rigidbody->set_velocity(vec3(0));
  // A zero vector means no blood direction, so the stored one is used: -x times 4 gives (-4, 0,
  // 0).
  coin.start_pluck(vec3(0), 0.0f, 4.0f);
  EXPECT_NEAR(glm::length(coin.m_rigidbody->velocity() - vec3(-4, 0, 0)), 0.0f, 1e-3f);
}

TEST(things, plucking_frees_the_wall_layer_and_starts_the_blood_fountain_behind) {
  test::things_level level;
  thing& nail = level.make_thing("things/steel_nail", vec3(0, 0, 0));
  EXPECT_EQ(nail.game_object().layer(), 11);
  EXPECT_TRUE(nail.m_rigidbody->is_kinematic());
  // The fountain is made, hidden, when the nail first runs, so this step must come before the
  // pluck.
  level.step();
  ASSERT_NE(nail.m_blood_fountain, nullptr);
  EXPECT_FALSE(nail.m_blood_fountain->game_object().active_self());
  nail.start_pluck(vec3(0, 1, 0), 0.2f, 4.0f);
  EXPECT_TRUE(nail.m_is_plucked);
  EXPECT_FALSE(nail.m_rigidbody->is_kinematic());
  // The nail's obstruction objects leave the wall layer for layer 0 when it is plucked.
  for (auto* o : nail.m_obstruction_gos) EXPECT_EQ(o->layer(), 0);
  EXPECT_TRUE(nail.m_blood_fountain->game_object().active_self());
}

TEST(things, a_splattable_thing_prepares_hidden_splats_on_the_wall_and_shows_them_when_blown_up) {
  test::things_level level;
  level.colon_tube();
  thing& p = level.make_thing("things/polyp", vec3(0, -1.45f, 0));
  level.step(2);
  ASSERT_FALSE(p.m_splats.empty());
  EXPECT_LE(p.m_splats.size(), 48u);
  for (auto* s : p.m_splats) {
    EXPECT_FALSE(s->active_self());
    // On the wall: about the tube's radius from its axis.
    const vec3 at = s->transform().position();
    // Distance from the z axis, the tube's centre line: anything from 1.395 to 1.515 passes.
    EXPECT_NEAR(std::hypot(at.x, at.y), 1.5f - 0.045f, 0.06f);
    const float w = s->get_component<pellimor::splat>()->m_distance_weight;
    EXPECT_GE(w, 0.0f);
    EXPECT_LE(w, 1.0f);
  }
  p.gib_and_explode(vec3(0, -1.2f, 0));
  for (auto* s : p.m_splats) EXPECT_TRUE(s->active_self());
}

TEST(things, a_splattable_thing_without_a_marker_throws_its_splats_from_its_middle_down_onto_the_wall) {
  test::things_level level;
  level.colon_tube();
  // An egg-sack-like thing with no splat_origin, standing on the floor of the tube.
  auto& o = level.make_json(
      {{"name", "louse_plain"},
       {"position", {0, -1.45, 4}},
       {"components", nlohmann::json::array({{{"type", "rigid_body"}},
                                              {{"type", "sphere_collider"}, {"m_radius", 0.1}},
                                              {{"type", "grabbable"}, {"m_kind", "louse"}},
                                              {{"type", "mesh_renderer"},
                                               {"m_mesh", {{"generator", "sphere"}, {"radius", 0.1}}}}})}});
  level.step(2);
  thing& t = *o.get_component<thing>();
  ASSERT_FALSE(t.m_splats.empty());
  // Thrown about the down direction: most land below the thing's height.
  int below = 0;
  // At a radius of about 1.455, only the lowest 69 degrees or so of the tube lie below -1.2.
  // Splats spread evenly all round would put under a fifth there, so a majority shows that they
  // were thrown downwards.
  for (auto* s : t.m_splats) below += s->transform().position().y < -1.2f ? 1 : 0;
  EXPECT_GT(below, static_cast<int>(t.m_splats.size()) / 2);
}

TEST(things, a_thing_on_the_wall_rides_the_pulsation_and_a_polyp_does_not) {
  test::things_level level;
  auto* wall = level.colon_tube().get_component<pellimor::colon>();
  thing& nail = level.make_thing("things/steel_nail", vec3(0, -1.45f, 1));
  thing& p = level.make_thing("things/polyp", vec3(0, -1.45f, 2));
  level.step(30);
  // Within one step's travel of the wall's rest point displaced now.
  EXPECT_NEAR(glm::length(nail.m_rigidbody->position() - wall->displaced_position(nail.m_start_position)), 0.0f,
              3e-3f);
  // Shows that the wall had really moved; on a still wall the check above would pass without any
  // riding.
  EXPECT_GT(glm::length(nail.m_rigidbody->position() - nail.m_start_position), 1e-3f);
  EXPECT_NEAR(glm::length(p.m_rigidbody->position() - vec3(0, -1.45f, 2)), 0.0f, 1e-5f);
}

TEST(things, health_families) {
  test::things_level level;
  // Health is drawn from a range for each thing, so twenty of each are made to sample it.
  for (int i = 0; i < 20; ++i) {
    thing& nail = level.make_thing("things/steel_nail");
    EXPECT_GE(nail.m_hp, 1.0f);
    EXPECT_LE(nail.m_hp, 3.0f);
    thing& eye = level.make_thing("things/eye");
    EXPECT_GE(eye.m_hp, 1.0f);
    EXPECT_LE(eye.m_hp, 1.5f);
    thing& fat = level.make_thing("things/fatberg");
    EXPECT_GE(fat.m_hp, 1.0f);
    EXPECT_LE(fat.m_hp, 2.75f);
  }
  // The polyp reads its scale when it is created; a scene sets it in the template instance.
  auto& scaled = level.make_json({{"name", "polyp_big"}, {"template", "gameobjects/things/polyp"}, {"scale", 1.5}});
  // 1.5 times 3 is 4.5: health grows with scale, while the number of gibs stays at three.
  EXPECT_FLOAT_EQ(scaled.get_component<pellimor::polyp>()->m_hp, 4.5f);
  EXPECT_EQ(scaled.get_component<pellimor::polyp>()->m_gib_num, 3);
}

TEST(things, do_damage_counts_seconds_of_exposure) {
  test::things_level level;
  thing& nail = level.make_thing("things/steel_nail");
  // Sets a known health in place of the drawn one. Each call takes one frame time of 0.02, leaving
  // 0.03, then 0.01, then less than zero, so the third call is the one that reports the end.
  nail.reset_hp(0.05f);
  level.step();  // frame time 0.02 outside the physics step
  EXPECT_FALSE(nail.do_damage());
  EXPECT_FALSE(nail.do_damage());
  EXPECT_TRUE(nail.do_damage());
}

TEST(things, carried_and_released_things_fall_loose_again) {
  test::things_level level;
  auto& hand = level.make_json({{"name", "hit_target"}, {"position", {1, 2, 3}}});
  thing& coin = level.make_thing("things/coin", vec3(0, 1, 0));
  coin.attach_to_grabber(&hand.transform());
  EXPECT_TRUE(coin.m_is_grabbed);
  EXPECT_TRUE(coin.m_rigidbody->is_kinematic());
  EXPECT_EQ(coin.transform().parent(), &hand.transform());
  // Attaching changes the parent but keeps the world position; the coin does not jump to the hand.
  EXPECT_NEAR(glm::length(coin.transform().position() - vec3(0, 1, 0)), 0.0f, 1e-5f);
  hand.transform().set_position(vec3(2, 2, 2));
  level.step();
  coin.release_from_grabber();
  EXPECT_FALSE(coin.m_is_grabbed);
  EXPECT_EQ(coin.transform().parent(), nullptr);
  EXPECT_FALSE(coin.m_rigidbody->is_kinematic());
  // The coin kept its offset of (-1, -1, -3) from the hand, so with the hand at (2, 2, 2) it is
  // let go at (1, 1, -1). That becomes its release position, from which the fall-through distance
  // is measured.
  EXPECT_NEAR(glm::length(coin.m_release_position - vec3(1, 1, -1)), 0.0f, 1e-4f);
}

}  // namespace

// A thing's kind is what its file says, never read from its name; a file that leaves it out, or
// names no kind, is at fault.
TEST(things, the_kind_is_the_files_and_a_thing_without_one_names_the_file) {
  test::things_level level;
  // The name and the kind disagree on purpose: a kind taken from the name could not come out as
  // coin.
  auto& ring_box = level.make_json({{"name", "ring_box"},
                                    {"components", nlohmann::json::array({{{"type", "grabbable"}, {"m_kind", "coin"}}})}});
  EXPECT_EQ(ring_box.get_component<thing>()->m_thing_type, thing_type::coin);
  // Two faults: a missing m_kind and one that names no kind. Each is paired with words the error
  // must contain.
  for (const auto& [component, must_name] :
       {std::pair{nlohmann::json{{"type", "grabbable"}}, "grabbable.m_kind"},
        std::pair{nlohmann::json{{"type", "cuttable"}, {"m_kind", "ring_box"}}, "\"ring_box\" is not a kind"}}) {
    try {
      level.world.load_scene_json({{"objects", {{{"name", "ring"}, {"components", {component}}}}}}, "ring_scene");
      // Reached only if loading did not throw, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << "loaded " << component.dump();
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find("ring_scene"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(must_name), std::string::npos) << e.what();
    }
  }
}
