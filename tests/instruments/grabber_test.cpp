// The grabber: catching the wall (directly or through a fixed thing), the stretch and its snap
// at 1.666 units, tearing a pluckable thing loose, carrying a loose thing and setting it down.
#include <gtest/gtest.h>

#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "instruments/grabber.hpp"
#include "instruments_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "spy_thing.hpp"

namespace {

using test::instrument_level;
using test::spy_thing;

// These tests aim, press, move the camera and release, then read the grabber's state, the wall's
// and the counters a spy thing keeps of the calls made on it. There are two kinds of hold. A catch
// on the wall, direct or through a fixed thing, stays where it was made, so moving the camera
// stretches it until it snaps or is let go; a loose thing is carried with the view instead and set
// down on release. A camera move or a change of the fire button takes effect on the next step, so
// the order is always change, step, check.
class grabber_test : public ::testing::Test {
 protected:
  void SetUp() override {
    level.take_up(2);
    gr = pellimor::grabber::get();
    level.step();
  }
  // Press on the current aim and wait for the jaws to arrive.
  void press() {
    level.fire(true);
    // Twelve frames of 0.02 s. The catch itself can register on the first of them, as the tests
    // that step once after firing rely on; the rest is the arm's travel.
    level.step(12);
  }
  // The step is part of letting go: the grabber sees the button up during it, so the snap back has
  // begun or the thing is set down by the time this returns.
  void release() {
    level.fire(false);
    level.step();
  }

  instrument_level level;
  pellimor::grabber* gr = nullptr;
};

TEST_F(grabber_test, a_pluckable_thing_in_the_wall_comes_loose_just_past_the_limit) {
  auto& nail = test::make_spy(level, "steel_nail", instrument_level::floor(0.0f, 1.5f) + engine::vec3(0, 0.1f, 0));
  level.aim_at(nail.transform().position());
  press();
  ASSERT_TRUE(gr->m_is_deforming_colon);
  EXPECT_EQ(gr->m_active_thing, &nail);
  // Just under the 1.666 limit, so the wall stretches and the nail stays in. Camera positions are
  // absolute: the later 1.7 gives a stretch of 1.7, not 3.3.
  level.move_camera({1.6f, 0.0f, 0.0f});
  level.step();
  EXPECT_TRUE(gr->m_is_deforming_colon);
  EXPECT_EQ(nail.m_plucks, 0);
  EXPECT_NEAR(glm::length(level.wall->m_grab_vector), 1.6f, 0.01f);
  level.move_camera({1.7f, 0.0f, 0.0f});
  level.step();
  // All of this happens within the one step that crosses the limit: the hold ends, the nail is
  // torn out along the stretch, and the grabber forgets it.
  EXPECT_FALSE(gr->m_is_deforming_colon);
  EXPECT_TRUE(gr->m_is_snapping_back);
  ASSERT_EQ(nail.m_plucks, 1);
  EXPECT_FLOAT_EQ(nail.m_spread, 0.2f);
  EXPECT_FLOAT_EQ(nail.m_force, 4.0f);
  EXPECT_NEAR(nail.m_pluck_vector.x, 1.7f, 0.01f);
  EXPECT_EQ(nail.m_snap_backs, 1);
  EXPECT_TRUE(nail.m_is_plucked);
  EXPECT_EQ(gr->m_active_thing, nullptr);
  // The wall bleeds where it was caught.
  EXPECT_EQ(level.wall_colour_near(gr->m_initial_grab_position), (engine::color{1, 0, 0, 0}));
  // The snap back takes 0.3 s.
  level.world.step_seconds(0.32);
  EXPECT_FALSE(gr->m_is_snapping_back);
  EXPECT_FLOAT_EQ(level.wall->m_grab_elastic, 1.0f);
}

TEST_F(grabber_test, a_thing_that_is_not_pluckable_stays_in_the_wall) {
  auto& polyp = test::make_spy(level, "polyp", instrument_level::floor(0.0f, 1.5f) + engine::vec3(0, 0.1f, 0));
  level.aim_at(polyp.transform().position());
  press();
  ASSERT_TRUE(gr->m_is_deforming_colon);
  // Well past the limit, so the wall snaps just as it does with the nail; the difference is that
  // pluck is not called on the polyp.
  level.move_camera({2.0f, 0.0f, 0.0f});
  level.step();
  EXPECT_TRUE(gr->m_is_snapping_back);
  EXPECT_EQ(polyp.m_plucks, 0);
  EXPECT_FALSE(polyp.m_is_plucked);
}

TEST_F(grabber_test, letting_go_early_snaps_back_as_loud_as_the_stretch) {
  level.aim_along({-1.0f, -1.0f, 1.0f});
  press();
  ASSERT_TRUE(gr->m_is_deforming_colon);
  // The wall was caught directly, with no thing in between, so there is no offset to carry.
  EXPECT_EQ(gr->m_grab_offset, engine::vec3(0.0f));
  level.move_camera({0.4165f, 0.0f, 0.0f});  // a quarter of the limit
  level.step();
  release();
  EXPECT_TRUE(gr->m_is_snapping_back);
  // The slap's volume follows the share of the limit reached: 0.4165 / 1.666 = 0.25, times 0.45,
  // is about 0.11.
  EXPECT_NEAR(level.wall->m_slap_audio->volume(), 0.25f * 0.45f, 0.01f);
}

TEST_F(grabber_test, a_press_during_the_snap_back_is_ignored) {
  level.aim_along({-1.0f, -1.0f, 1.0f});
  press();
  release();
  ASSERT_TRUE(gr->m_is_snapping_back);
  level.fire(true);
  level.step();
  EXPECT_FALSE(gr->m_is_deforming_colon);
  // This outlasts the 0.3 s snap back with the button still down. A catch needs a fresh press, so
  // the wall stays free until the release below.
  level.world.step_seconds(0.35);
  EXPECT_FALSE(gr->m_is_deforming_colon);  // still the same hold
  release();
  level.fire(true);
  level.step();
  EXPECT_TRUE(gr->m_is_deforming_colon);
}

TEST_F(grabber_test, the_stretch_is_silent_while_it_does_not_change) {
  level.aim_along({-1.0f, -1.0f, 1.0f});
  press();
  // The stretch grows by 0.05 a frame up to 0.5, well inside the limit, so the sound is heard
  // without a snap.
  for (int i = 1; i <= 10; ++i) {
    level.move_camera({0.05f * static_cast<float>(i), 0.0f, 0.0f});
    level.step();
  }
  EXPECT_GT(level.wall->m_stretch_audio->volume(), 0.05f);
  // The hold stays stretched for another 1.2 s, yet the sound dies away: it follows the change in
  // the stretch, not its length.
  level.step(60);
  EXPECT_TRUE(gr->m_is_deforming_colon);
  EXPECT_LT(level.wall->m_stretch_audio->volume(), 0.005f);
}

TEST_F(grabber_test, catching_a_tick_hurts_it_once) {
  auto& tick = test::make_spy(level, "tick", instrument_level::floor(0.0f, 1.5f) + engine::vec3(0, 0.1f, 0));
  level.aim_at(tick.transform().position());
  press();
  // Twenty more frames of holding must add nothing, since the damage belongs to the catch and not
  // to each frame of it.
  level.step(20);
  EXPECT_EQ(tick.m_damages, 1);
}

TEST_F(grabber_test, a_loose_thing_is_carried_and_set_down_off_the_wall_along_its_normal) {
  auto& coin = test::make_spy(level, "coin", {0.0f, -0.6f, 1.2f});
  ASSERT_TRUE(coin.m_is_plucked);
  level.aim_at(coin.transform().position());
  level.fire(true);
  level.step();
  ASSERT_TRUE(coin.m_is_grabbed);
  level.step(20);
  const engine::vec3 dir = glm::normalize(engine::vec3(-1.0f, -1.0f, 1.0f));
  level.aim_along(dir);
  level.step();
  engine::raycast_hit hit;
  // The test finds the wall itself along the same aim, and works out from that point and normal
  // where the coin should end up.
  ASSERT_TRUE(engine::physics::raycast({0, 0, 0}, dir, 3.0f, 1u << 3, hit));
  release();
  EXPECT_FALSE(coin.m_is_grabbed);
  EXPECT_FALSE(coin.m_rigidbody->is_kinematic());
  // The length of the half extents reaches from the centre to a corner of the bounds, so the coin
  // clears the wall however it is turned. With a reach of 0.1, its centre would sit 0.15 off the
  // wall.
  const float reach = glm::length(coin.m_renderer->bounds().extents);
  const engine::vec3 expected = hit.point + hit.normal * (reach + 0.05f);
  EXPECT_NEAR(glm::distance(coin.transform().position(), expected), 0.0f, 1e-3f);
  EXPECT_GT(glm::dot(coin.transform().position() - hit.point, hit.normal), 0.1f);
}

TEST_F(grabber_test, a_loose_thing_let_go_over_nothing_is_dropped_where_it_is) {
  auto& coin = test::make_spy(level, "coin", {0.0f, -0.2f, 1.0f});
  level.aim_at(coin.transform().position());
  level.fire(true);
  level.step();
  ASSERT_TRUE(coin.m_is_grabbed);
  level.aim_along({0.0f, 0.0f, 1.0f});  // down the tube: no wall within 3
  level.step();
  // Read after the step that turns the view, because the carried coin moves with it; the place to
  // compare is the one it has just before release.
  const engine::vec3 before = coin.transform().position();
  release();
  EXPECT_FALSE(coin.m_is_grabbed);
  EXPECT_NEAR(glm::distance(coin.transform().position(), before), 0.0f, 1e-4f);
}

}  // namespace
