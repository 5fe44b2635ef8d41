// The slide shared by the five instruments: 0.333 s legs, the wait for the outgoing instrument,
// the use held back until the slide has arrived, and what an instrument is told on its way out.
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "instruments/cutter.hpp"
#include "instruments/flusher.hpp"
#include "instruments/grabber.hpp"
#include "instruments/held_instrument.hpp"
#include "instruments/instrument_switch.hpp"
#include "instruments/laser.hpp"
#include "instruments/scanner.hpp"
#include "instruments_fixture.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/scene_object.hpp"

namespace {

using pellimor::instrument;

// Both positions are local to the instrument's parent, so a moving camera would not disturb them.
// The id is the one instrument::find takes.
struct slide {
  int id;
  engine::vec3 stowed;
  engine::vec3 working;
};

// Between stowed and working only z changes, so x and y check that the slide does not drift
// sideways. Instrument 2 travels furthest, 1.4 from -0.7 to 0.7.
const slide k_slides[] = {
    {1, {0.46f, -0.27f, -0.15f}, {0.46f, -0.27f, 0.43f}},  {2, {0.5f, -0.25f, -0.7f}, {0.5f, -0.25f, 0.7f}},
    {3, {0.46f, -0.27f, -0.15f}, {0.46f, -0.27f, 0.58f}},  {4, {0.46f, -0.27f, -0.25f}, {0.46f, -0.27f, 0.43f}},
    {5, {0.46f, -0.27f, -0.15f}, {0.46f, -0.27f, 0.516f}},
};

// The lookup gives an instrument pointer, and the dynamic_cast crosses from there to the component
// that owns the transform. Neither result is tested, so the id must belong to an instrument
// already in the level.
engine::vec3 local_position(int id) {
  return dynamic_cast<engine::component*>(instrument::find(id))->transform().local_position();
}

// Compares axis by axis, so a failure names the axis that is off. The tolerance bounds each axis
// on its own, not the distance between the points.
void expect_near(const engine::vec3& a, const engine::vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(instrument_switch, each_instrument_slides_in_and_out_in_one_third_of_a_second) {
  test::instrument_level level(0.0185);  // 18 frames to the end of a leg
  for (const auto& s : k_slides) {
    SCOPED_TRACE(s.id);
    expect_near(local_position(s.id), s.stowed);
    // Passing true brings the instrument in from an empty hand, so the leg starts at once and 18
    // frames of 0.0185 s cover its 0.333 s.
    instrument::find(s.id)->switch_instrument_in(true);
    level.step(9);  // 0.1665 s: half way
    // The tolerance is wider here because the instrument is caught in motion. It is still far
    // finer than one frame of travel: instrument 2 covers about 1.4 / 18 = 0.078 per frame.
    expect_near(local_position(s.id), engine::math::lerp(s.stowed, s.working, 0.5f), 2e-3f);
    level.step(9);
    expect_near(local_position(s.id), s.working);
    instrument::find(s.id)->switch_instrument_out();
    level.step(9);
    expect_near(local_position(s.id), engine::math::lerp(s.working, s.stowed, 0.5f), 2e-3f);
    level.step(9);
    expect_near(local_position(s.id), s.stowed);
  }
}

TEST(instrument_switch, an_instrument_taken_from_another_waits_for_it_to_leave) {
  test::instrument_level level;
  auto* laser = pellimor::laser::get();
  // Passing false makes the laser first sit out the other instrument's leg. With 0.02 s frames it
  // still waits at 0.3 s, is moving in at 0.36 s and is ready at 0.7 s, just past two legs of
  // 0.333 s.
  laser->switch_instrument_in(false);
  EXPECT_EQ(laser->m_switch_state, pellimor::instrument_switch::c_waiting);
  level.world.step_seconds(0.3);
  EXPECT_EQ(laser->m_switch_state, pellimor::instrument_switch::c_waiting);
  expect_near(local_position(4), laser->m_start_position);
  level.world.step_seconds(0.06);
  EXPECT_EQ(laser->m_switch_state, pellimor::instrument_switch::c_moving_in);
  level.world.step_seconds(0.34);
  EXPECT_EQ(laser->m_switch_state, pellimor::instrument_switch::c_ready);
  expect_near(local_position(4), laser->m_end_position);
}

TEST(instrument_switch, the_use_update_does_nothing_until_the_instrument_is_ready) {
  test::instrument_level level;
  auto* cutter = pellimor::cutter::get();
  cutter->switch_instrument_in(true);
  // Sets the driven id directly, because take_up would wait for the slide to end. The use update
  // is therefore called with fire held while the cutter is only 0.1 s into its 0.333 s leg.
  level.m_driven = 3;
  level.fire(true);
  level.step(5);
  EXPECT_FALSE(cutter->m_fire_button_down);
  EXPECT_FLOAT_EQ(cutter->m_blade_speed_mult, 0.0f);
}

// An instrument with no work of its own: it counts what its base hands it.
class counting_instrument : public pellimor::held_instrument<counting_instrument, 1> {
 public:
  int uses = 0, frames_moving_out = 0, stows = 0;
  counting_instrument() : held_instrument({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}) {}
  void on_game_pause() override {}
  void stop_all_sounds_and_particles() override {}

 private:
  void on_instrument_state_update() override { ++uses; }
  void on_moving_out() override { ++frames_moving_out; }
  void on_stowed() override { ++stows; }
};

TEST(instrument_switch, the_use_runs_only_in_place_and_the_instrument_is_told_of_its_way_out) {
  engine::headless_world w{{.frame_time = 0.0185}};  // 18 frames to the end of a leg
  auto* hand = w.create("hand").add_component<counting_instrument>();
  w.step();
  ASSERT_EQ(instrument::find(1), hand);
  hand->switch_instrument_in(true);
  int frames = 0;
  // The update is called before the step, so it sees the state the previous frame left. The cap of
  // 40 ends the loop if the slide never arrives, and the count of 18 below then fails.
  for (; !hand->ready() && frames < 40; ++frames) {
    hand->instrument_state_update();
    w.step();
  }
  EXPECT_EQ(frames, 18);
  EXPECT_EQ(hand->uses, 0) << "held back while sliding in";
  hand->instrument_state_update();
  EXPECT_EQ(hand->uses, 1);

  hand->switch_instrument_out();
  for (frames = 0; hand->stows == 0 && frames < 40; ++frames) {
    hand->instrument_state_update();
    w.step();
  }
  EXPECT_EQ(frames, 18);
  EXPECT_EQ(hand->frames_moving_out, 17) << "every frame of the leg out but the last";
  EXPECT_EQ(hand->uses, 1) << "held back while sliding out";
  expect_near(hand->transform().local_position(), hand->m_start_position);
  // Five idle frames after arrival show that on_stowed belongs to the moment of stowing and is not
  // repeated while the instrument rests.
  w.step(5);
  EXPECT_EQ(hand->stows, 1) << "told once";
}

}  // namespace
