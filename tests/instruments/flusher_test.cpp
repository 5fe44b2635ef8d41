// The flusher: the front travelling at 10 units per second, the splash and the washes once it
// has arrived, flushing only loose things and pearls, and the stream sound's fade.
#include <gtest/gtest.h>

#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "instruments/flusher.hpp"
#include "instruments/particle_emission_controller.hpp"
#include "instruments_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "spy_thing.hpp"
#include "things/thing.hpp"

namespace {

using test::instrument_level;

class flusher_test : public ::testing::Test {
 protected:
  void SetUp() override {
    level.take_up(5);
    fl = pellimor::flusher::get();
    level.step();
  }
  instrument_level level;
  pellimor::flusher* fl = nullptr;
};

TEST_F(flusher_test, the_front_reaches_a_wall_three_units_away_after_three_tenths_of_a_second) {
  // The floor 3 units along the aim.
  const engine::vec3 dir = glm::normalize(engine::vec3(0.0f, -1.5f, std::sqrt(9.0f - 2.25f)));
  level.aim_along(dir);
  const engine::vec3 spot = dir * 3.0f;
  level.fire(true);
  level.step(14);  // 0.28 s: 2.8 units
  EXPECT_NEAR(fl->m_flush_progress, 2.8f, 1e-4f);
  EXPECT_FLOAT_EQ(fl->m_splash->m_emission_rate_mult, 0.0f);
  EXPECT_FLOAT_EQ(level.wall_colour_near(spot).a, 0.0f);
  level.step();
  EXPECT_FLOAT_EQ(fl->m_splash->m_emission_rate_mult, 1.0f);
  // The first wash comes with the arrival; the next a second later.
  EXPECT_FLOAT_EQ(level.wall_colour_near(spot).a, 0.5f);
  EXPECT_NEAR(fl->m_flush_timer, 1.0f, 1e-6f);
  level.world.step_seconds(0.9);
  EXPECT_GT(fl->m_flush_timer, 0.0f);
  level.world.step_seconds(0.2);
  EXPECT_GT(fl->m_flush_timer, 0.8f);
}

TEST_F(flusher_test, only_loose_things_and_pearls_are_flushed) {
  struct item {
    const char* name;
    bool flushed;
  } items[] = {{"steel_nail", false}, {"coin", true}, {"pearl", true}};
  float x = -0.6f;
  for (const auto& it : items) {
    SCOPED_TRACE(it.name);
    auto& spy = test::make_spy(level, it.name, instrument_level::floor(x, 1.6f) + engine::vec3(0, 0.1f, 0));
    x += 0.6f;
    spy.m_rigidbody->set_is_kinematic(true);  // hold still, loose or not
    level.step();
    level.aim_at(spy.transform().position());
    level.fire(true);
    level.step(30);
    EXPECT_EQ(spy.m_flushes, it.flushed ? 1 : 0);
    EXPECT_EQ(spy.m_is_flushing, it.flushed);
    level.fire(false);
    level.step();
  }
}

TEST_F(flusher_test, after_release_the_stream_sound_fades_with_how_far_the_front_went) {
  const engine::vec3 dir = glm::normalize(engine::vec3(0.0f, -1.5f, std::sqrt(9.0f - 2.25f)));
  level.aim_along(dir);
  level.fire(true);
  level.step(10);  // the front at 2 units
  level.fire(false);
  level.step();  // release: the stream stops emitting, the level follows the front
  EXPECT_FLOAT_EQ(fl->m_stream->m_emission_rate_mult, 0.0f);
  EXPECT_NEAR(fl->m_stream_volume_mult, 2.0f, 1e-4f);
  level.step(5);  // falls at 10 units per second
  EXPECT_NEAR(fl->m_stream_volume_mult, 1.0f, 1e-4f);
  EXPECT_NEAR(fl->m_audio->volume(), (1.0f / 3.0f) * 0.7f, 0.01f);
  level.step(5);
  EXPECT_FLOAT_EQ(fl->m_stream_volume_mult, 0.0f);
  EXPECT_FLOAT_EQ(fl->m_audio->volume(), 0.0f);
}

}  // namespace
