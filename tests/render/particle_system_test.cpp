// Emission logic of particle systems, simulated in the frame update without drawing.
#include <gtest/gtest.h>

#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"

namespace {

// One row of the table below. The settings go onto a fresh system, seconds is how long the world
// is stepped, and expected counts the particles alive at the end, which is fewer than were emitted
// once some have died.
struct emission_case {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  float rate;
  float lifetime;
  float seconds;
  int max_particles;
  bool emission_enabled;
  float start_delay;
  std::vector<engine::particle_system::burst> bursts;
  int expected;
};

class emission : public ::testing::TestWithParam<emission_case> {};

TEST_P(emission, counts_living_particles) {
  const auto& c = GetParam();
  // At 0.02 s a frame, a rate of 10 is worth only 0.2 of a particle per frame, so the expected
  // counts come out only if the remainder carries over from frame to frame.
  engine::headless_world w({.frame_time = 0.02});
  auto& o = w.create("fx");
  auto* ps = o.add_component<engine::particle_system>();
  ps->m_rate_over_time = c.rate;
  ps->m_start_lifetime = {c.lifetime, c.lifetime};
  ps->m_max_particles = c.max_particles;
  ps->m_emission_enabled = c.emission_enabled;
  ps->m_start_delay = c.start_delay;
  ps->m_bursts = c.bursts;
  ps->play();
  w.step_seconds(c.seconds);
  EXPECT_EQ(ps->particle_count(), c.expected);
  // Playing does not depend on emitting: this holds for the row with emission disabled too.
  EXPECT_TRUE(ps->is_playing());
}

// In old_ones_die the particles born from 1.5 to 2.0 s are still younger than 0.55 s, which makes
// 6. A delay of 0.5 s leaves half a second of emission, so 5. The burst row adds up to 10 + 30 + 7
// = 47.
INSTANTIATE_TEST_SUITE_P(
    rates, emission,
    ::testing::Values(emission_case{"ten_per_second", 10, 5, 1.0f, 1000, true, 0, {}, 10},
                      emission_case{"fractional_rate_accumulates", 2.5f, 5, 2.0f, 1000, true, 0, {}, 5},
                      emission_case{"old_ones_die", 10, 0.55f, 2.0f, 1000, true, 0, {}, 6},
                      emission_case{"capped_by_max", 100, 5, 1.0f, 40, true, 0, {}, 40},
                      emission_case{"disabled_emits_nothing", 50, 5, 1.0f, 1000, false, 0, {}, 0},
                      emission_case{"start_delay", 10, 5, 1.0f, 1000, true, 0.5f, {}, 5},
                      emission_case{"bursts_add_to_the_rate", 10, 5, 1.0f, 1000, true, 0, {{0.0f, 30}, {0.5f, 7}}, 47},
                      emission_case{"burst_only", 0, 5, 0.2f, 1000, true, 0, {{0.0f, 12}}, 12}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class particles : public ::testing::Test {
 protected:
  engine::headless_world w{{.frame_time = 0.02}};
  // The default lifetime of 10 s outlasts the tests that use it, so there the living count equals
  // the number emitted until something clears them.
  engine::particle_system* make(float rate, float lifetime = 10.0f) {
    auto* ps = w.create("fx").add_component<engine::particle_system>();
    ps->m_rate_over_time = rate;
    ps->m_start_lifetime = {lifetime, lifetime};
    ps->play();
    return ps;
  }
};

TEST_F(particles, rate_changes_while_running) {
  auto* ps = make(10);
  w.step_seconds(1.0);
  EXPECT_EQ(ps->particle_count(), 10);
  ps->set_emission_rate(30);
  w.step_seconds(1.0);
  EXPECT_EQ(ps->particle_count(), 40);
  ps->set_emission_rate(0);
  w.step_seconds(1.0);
  EXPECT_EQ(ps->particle_count(), 40);
}

TEST_F(particles, stop_ends_emission_and_living_particles_stay) {
  auto* ps = make(10);
  w.step_seconds(1.0);
  ps->stop();
  EXPECT_FALSE(ps->is_playing());
  w.step_seconds(1.0);
  EXPECT_EQ(ps->particle_count(), 10);
  // With true the living particles go at once; no frame is stepped before the count is read.
  ps->stop(true);
  EXPECT_EQ(ps->particle_count(), 0);
}

TEST_F(particles, emit_works_on_a_stopped_system) {
  auto* ps = make(0);
  ps->stop();
  ps->emit(7);
  EXPECT_EQ(ps->particle_count(), 7);
  // A negative count is ignored: it neither adds particles nor takes any away.
  ps->emit(-3);
  EXPECT_EQ(ps->particle_count(), 7);
}

TEST_F(particles, a_finished_one_shot_stops_playing_when_its_particles_die) {
  auto* ps = make(10, 0.3f);
  ps->m_looping = false;
  ps->m_duration = 1.0f;
  ps->play();
  // One frame past the 1 s duration: emission has ended, but the last particles, with 0.3 s to
  // live, keep the system playing. The next 0.5 s outlasts them.
  w.step_seconds(1.02);
  EXPECT_TRUE(ps->is_playing());
  EXPECT_FALSE(ps->is_emitting());
  w.step_seconds(0.5);
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_FALSE(ps->is_playing());
}

TEST_F(particles, a_looping_system_keeps_emitting_across_its_duration) {
  auto* ps = make(10);
  ps->m_duration = 0.5f;
  ps->m_bursts = {{0.0f, 5}};
  ps->play();
  // Stops short of 2.0 s, where a fifth burst would fall due; four bursts of 5 and 19 by rate make
  // 39.
  w.step_seconds(1.9);
  // 19 by rate, and the burst once per loop: at 0, 0.5, 1.0 and 1.5 s.
  EXPECT_EQ(ps->particle_count(), 39);
}

TEST_F(particles, plays_when_its_object_is_activated) {
  auto& o = w.create("fx");
  // Deactivated before the component is added, and built without make(), whose play() call would
  // hide whether activation starts the system.
  o.set_active(false);
  auto* ps = o.add_component<engine::particle_system>();
  EXPECT_FALSE(ps->is_playing());
  o.set_active(true);
  EXPECT_TRUE(ps->is_playing());
}

// A particle effect asset is an object template; its settings come from the file.
TEST_F(particles, effect_template_carries_its_settings) {
  const auto* t = engine::resources::load_template("particles/gallery_sparks");
  ASSERT_NE(t, nullptr);
  auto& o = engine::instantiate(*t, engine::vec3(0, 0, 0), engine::quat(1, 0, 0, 0));
  auto* ps = o.get_component<engine::particle_system>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->m_blend, engine::blend_mode::additive);
  EXPECT_EQ(ps->m_shape, engine::particle_shape::cone);
  EXPECT_FLOAT_EQ(ps->emission_rate(), 60.0f);
  // Nothing here calls play(), so instantiating the template must have started it.
  EXPECT_TRUE(ps->is_playing());
  w.step_seconds(0.5);
  EXPECT_GT(ps->particle_count(), 0);
}

}  // namespace
