// The cutter: the reach before cutting, draining hit points by kind, blood fountains on the
// wall at least 1 unit apart, the egg sack's strict test, the shell that ends the update, and
// the blade's spin.
#include <gtest/gtest.h>

#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "instruments/cutter.hpp"
#include "instruments_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "things/thing.hpp"
#include "view/gameplay_camera.hpp"

namespace {

using test::instrument_level;

class cutter_test : public ::testing::Test {
 protected:
  void SetUp() override {
    level.take_up(3);
    cu = pellimor::cutter::get();
    level.step();
  }
  pellimor::thing& polyp_ahead(float hp) {
    auto& p = level.make("things/polyp", instrument_level::floor(0.0f, 1.4f));
    level.step();  // first run
    p.m_hp = hp;
    level.aim_at(p.transform().position() + engine::vec3(0, 0.25f, 0));
    return p;
  }

  instrument_level level;
  pellimor::cutter* cu = nullptr;
};

TEST_F(cutter_test, nothing_is_cut_until_the_arm_has_reached_the_aim) {
  auto& polyp = polyp_ahead(2.0f);
  level.fire(true);
  level.step(10);  // press + 9 frames: 0.18 s of the 0.2 s reach
  EXPECT_FLOAT_EQ(polyp.m_hp, 2.0f);
  level.step(2);
  EXPECT_LT(polyp.m_hp, 2.0f);
}

TEST_F(cutter_test, a_polyp_lasts_as_long_as_its_hit_points_and_keeps_them_between_cuts) {
  auto& polyp = polyp_ahead(2.0f);
  level.fire(true);
  level.step(12);  // press, the 0.2 s reach, then the first cut
  const float left = polyp.m_hp;
  EXPECT_FLOAT_EQ(left, 2.0f - level.dt());
  level.fire(false);
  level.step(30);
  EXPECT_FLOAT_EQ(polyp.m_hp, left);
  level.fire(true);
  level.step(12);
  EXPECT_FLOAT_EQ(polyp.m_hp, left - level.dt());
  level.world.step_seconds(left - 3 * level.dt());
  EXPECT_TRUE(polyp.game_object().active_self());
  level.step(3);
  EXPECT_FALSE(polyp.game_object().active_self());
  EXPECT_EQ(level.wall_colour_near(polyp.m_start_position), (engine::color{1, 0, 0, 0}));
}

TEST_F(cutter_test, an_egg_sack_at_exactly_zero_bursts_on_the_next_frame) {
  auto& sack = level.make("things/egg_sack", instrument_level::floor(0.0f, 1.4f));
  level.step();
  level.aim_at(sack.transform().position() + engine::vec3(0, 0.13f, 0));
  level.fire(true);
  level.step(11);
  ASSERT_LT(sack.m_hp, 3.0f);
  sack.m_hp = level.dt();
  level.step();
  EXPECT_FLOAT_EQ(sack.m_hp, 0.0f);
  EXPECT_TRUE(sack.game_object().active_self());
  level.step();
  EXPECT_FALSE(sack.game_object().active_self());
}

TEST_F(cutter_test, grinding_the_wall_raises_fountains_at_least_a_unit_apart) {
  level.aim_along({0.0f, -1.0f, 0.6f});
  level.fire(true);
  level.step(11);
  auto count = [&] { return cu->m_colon_blood_foundtain_list.size(); };
  level.world.step_seconds(1.6);
  EXPECT_EQ(count(), 1u);
  level.world.step_seconds(3.1);  // two more rounds of hit points on the same spot
  EXPECT_EQ(count(), 1u);
  level.aim_along({0.0f, -1.0f, -0.6f});  // another spot, more than a unit away
  level.world.step_seconds(1.6);
  EXPECT_EQ(count(), 2u);
}

TEST(cutter_spacing, fountains_are_spaced_more_than_one_unit) {
  instrument_level level;
  auto* cu = pellimor::cutter::get();
  EXPECT_TRUE(cu->can_create_colon_blood_fountain({5, 5, 5}));
  auto& f = level.world.create("fountain");
  cu->m_colon_blood_foundtain_list.push_back(&f.transform());
  const struct {
    float x;
    bool allowed;
  } cases[] = {{0.5f, false}, {1.0f, false}, {1.01f, true}, {-3.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(cu->can_create_colon_blood_fountain({c.x, 0, 0}), c.allowed);
  }
}

TEST_F(cutter_test, the_blade_spins_up_in_half_a_second_and_down_in_five_thirds) {
  auto* cam = pellimor::gameplay_camera::get();
  level.aim_along({0.0f, 0.0f, 1.0f});
  level.fire(true);
  level.step(13);  // press + 12: 0.26 s of spin-up
  EXPECT_NEAR(cu->m_blade_speed_mult, 13 * 2 * level.dt(), 1e-4f);
  EXPECT_FLOAT_EQ(cam->m_jitter_weight, cu->m_blade_speed_mult);
  level.step(13);
  EXPECT_FLOAT_EQ(cu->m_blade_speed_mult, 1.0f);
  level.fire(false);
  level.step(50);  // 1.0 s at 0.6 per second
  EXPECT_NEAR(cu->m_blade_speed_mult, 0.4f, 1e-3f);
  level.step(34);
  EXPECT_FLOAT_EQ(cu->m_blade_speed_mult, 0.0f);
  EXPECT_FLOAT_EQ(cam->m_jitter_weight, 0.0f);
  EXPECT_FALSE(cu->m_blade_audio->is_playing());
}

TEST_F(cutter_test, killing_a_shell_ends_that_update_and_the_blade_restarts_next_frame) {
  auto& shell = level.make("things/shotgun_shell", instrument_level::floor(0.0f, 1.4f) + engine::vec3(0, 0.06f, 0));
  level.step();
  shell.m_rigidbody->set_is_kinematic(true);  // keep it still under the blade
  level.aim_at(shell.transform().position());
  level.fire(true);
  level.step(11);
  shell.m_hp = 0.001f;
  const float speed = cu->m_blade_speed_mult;
  level.step();
  EXPECT_LT(shell.m_hp, 0.0f);
  EXPECT_FLOAT_EQ(cu->m_blade_speed_mult, speed);  // no blade step on that frame
  EXPECT_FALSE(cu->m_blade_audio->is_playing());
  level.aim_along({0.0f, 1.0f, 0.5f});  // off the shell: the next update runs whole
  level.step();
  EXPECT_GT(cu->m_blade_speed_mult, speed);
}

}  // namespace
