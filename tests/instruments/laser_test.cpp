// The laser: no burn on the press frame, full strength after 0.075 s, one scorch per 1.5 s of
// burning the wall, fountains cauterised (which resets the wall's hit points), things drained
// by the burn table, and the emitter's turn rate.
#include <gtest/gtest.h>

#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "frame/particle_fx.hpp"
#include "instruments/laser.hpp"
#include "instruments_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/blood_fountain.hpp"
#include "things/thing.hpp"

namespace {

using test::instrument_level;
const engine::color k_burn{0.3f, 0.05f, 0.3f, 0.0f};

class laser_test : public ::testing::Test {
 protected:
  void SetUp() override {
    level.take_up(4);
    la = pellimor::laser::get();
    level.step();
  }
  instrument_level level;
  pellimor::laser* la = nullptr;
};

TEST_F(laser_test, the_press_never_burns_and_the_beam_is_full_after_three_more_frames) {
  level.aim_along({0.0f, -1.0f, 0.8f});
  level.fire(true);
  level.step();
  EXPECT_FLOAT_EQ(level.wall->m_hp, 1.5f);
  EXPECT_GT(la->m_beam->width_multiplier(), 0.0f);
  level.step(2);  // 0.12 s of strength: not yet full
  EXPECT_FLOAT_EQ(level.wall->m_hp, 1.5f);
  level.step();
  EXPECT_TRUE(la->at_full_strength());
  EXPECT_FLOAT_EQ(level.wall->m_hp, 1.5f - level.dt());
  EXPECT_FLOAT_EQ(la->m_beam->width_multiplier(), 0.11f);
}

TEST_F(laser_test, the_wall_is_scorched_once_every_one_and_a_half_seconds_of_burning) {
  const engine::vec3 dir = glm::normalize(engine::vec3(0.0f, -1.0f, 0.8f));
  level.aim_along(dir);
  const engine::vec3 spot = dir * (1.5f / std::abs(dir.y));
  level.fire(true);
  level.step(4);
  level.world.step_seconds(1.4);
  EXPECT_NE(level.wall_colour_near(spot), k_burn);
  level.world.step_seconds(0.12);
  EXPECT_EQ(level.wall_colour_near(spot), k_burn);
  EXPECT_GT(level.wall->m_hp, 1.3f);  // reset to 1.5
}

TEST_F(laser_test, burning_a_fountain_away_resets_the_walls_hit_points) {
  auto* fx = pellimor::particle_fx::get();
  ASSERT_NE(fx->m_blood_fountain, nullptr);
  const engine::vec3 at = instrument_level::floor(0.0f, 1.2f);
  auto& f = engine::instantiate(*fx->m_blood_fountain, at, engine::math::look_rotation({0, 1, 0}));
  auto* fountain = f.get_component<pellimor::blood_fountain>();
  ASSERT_NE(fountain, nullptr);
  level.step();
  fountain->m_hp = 0.3f;
  level.wall->m_hp = 0.5f;
  level.aim_at(fountain->m_rigidbody->position() + engine::vec3(0, 0.05f, 0));
  level.fire(true);
  int frames = 0;
  while (f.active_self() && frames < 100) {
    level.step();
    ++frames;
  }
  // Full strength on the 4th frame, then 0.3 s of burning.
  EXPECT_GE(frames, 4 + 14);
  EXPECT_LE(frames, 4 + 16);
  EXPECT_FLOAT_EQ(level.wall->m_hp, 1.5f);
  EXPECT_EQ(level.wall_colour_near(at), k_burn);
}

TEST_F(laser_test, a_louse_is_drained_hurt_and_burst) {
  auto& louse = level.make("things/louse", instrument_level::floor(0.0f, 1.4f));
  level.step();
  louse.m_hp = 0.5f;
  level.aim_at(louse.transform().position() + engine::vec3(0, 0.06f, 0));
  level.fire(true);
  level.step(10);
  EXPECT_NEAR(louse.m_hp, 0.5f - 7 * level.dt(), 1e-4f);
  level.world.step_seconds(0.4);
  EXPECT_FALSE(louse.game_object().active_self());
}

TEST_F(laser_test, the_emitter_turns_toward_a_new_aim_at_no_more_than_100_degrees_a_second) {
  level.aim_along({0.0f, 0.0f, 1.0f});  // nothing near: the target at 5.5
  level.world.step_seconds(2.0);
  auto& t = la->transform();
  const engine::quat far_aim = t.local_rotation();
  level.aim_along({0.0f, -1.0f, 0.15f});  // the wall just below: the target is near
  level.step();
  EXPECT_NEAR(engine::math::angle(far_aim, t.local_rotation()), 100.0f * level.dt(), 0.01f);
  engine::quat last = t.local_rotation();
  for (int i = 0; i < 50; ++i) {
    level.step();
    EXPECT_LE(engine::math::angle(last, t.local_rotation()), 100.0f * level.dt() + 0.01f);
    last = t.local_rotation();
  }
  // Settled on the new aim.
  level.step();
  EXPECT_LT(engine::math::angle(last, t.local_rotation()), 0.01f);
  EXPECT_GT(engine::math::angle(far_aim, t.local_rotation()), 10.0f);
}

}  // namespace
