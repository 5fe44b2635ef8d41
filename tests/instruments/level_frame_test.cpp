// The five instruments in the level frame: level_base_scene with the development step
// dev_instruments_scene, switched in with the number keys through the level controller and
// used on the step's things with the fire button held, as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>

#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "frame/persistent_data.hpp"
#include "instruments/instrument.hpp"
#include "instruments/scanner.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "story/scan_result_ui.hpp"
#include "things/thing.hpp"
#include "view/gameplay_camera.hpp"
#include "view/touch_fire_state.hpp"
#include "view/view_lib.hpp"

namespace {

using engine::input::key;
using pellimor::level_controller;
namespace ctl = engine::input::control;

// Runs the real level flow instead of the small fixture. Key and pointer events go through a queue
// that the input feed empties, while fire is held through the touch flag.
class level_frame_test : public ::testing::Test {
 protected:
  engine::headless_world w{{.frame_time = 0.02}};
  level_controller* lc = nullptr;
  pellimor::gameplay_camera* cam = nullptr;

  void SetUp() override {
    pellimor::touch_fire_state::s_is_pressed = false;
    pellimor::view_lib::s_fire_button_held = false;
    // The launch options are global to the process, so the original is kept for TearDown and only
    // a copy is altered. The scene name has to be in place before the level loads.
    m_launch = engine::current_launch();
    auto launch = m_launch;
    launch.extra["--gameplay-scene"] = "dev_instruments_scene";
    engine::set_current_launch(launch);
    // Takes at most one action per call, so queued events land on successive frames in the order
    // they were pushed. The action leaves the queue before it runs, which lets it queue more.
    w.loop().set_input_feed([this](std::uint64_t) {
      if (m_feed.empty()) return;
      auto fn = std::move(m_feed.front());
      m_feed.pop_front();
      if (fn) fn();
    });
    w.load_scene("level_base_scene");
    lc = level_controller::get();
    ASSERT_NE(lc, nullptr);
    // Steps until the level reaches play, for at most 600 × 0.02 = 12 s. The assertion after the
    // loop tells a finished start from a timeout.
    for (int i = 0; i < 600 && lc->game_state() != level_controller::c_play_state; ++i) w.step();
    ASSERT_EQ(lc->game_state(), level_controller::c_play_state);
    pellimor::persistent_data::get()->m_wh = {1, 1, 1, 1, 1};  // descriptions seen
    cam = pellimor::gameplay_camera::get();
  }
  void TearDown() override {
    pellimor::touch_fire_state::s_is_pressed = false;
    engine::set_current_launch(m_launch);
  }

  // Press and release are queued separately so that they fall on different frames and the key is
  // seen held for one.
  void tap(key k) {
    m_feed.push_back([k] { ctl::key_event(k, true); });
    m_feed.push_back([k] { ctl::key_event(k, false); });
  }
  void tap_pointer() {
    m_feed.push_back([] { ctl::mouse_button(0, true); });
    m_feed.push_back([] { ctl::mouse_button(0, false); });
  }
  // Takes up an instrument with its number key and waits until it can be used.
  void take_up(int instrument_id) {
    // Relies on the digit keys having consecutive values: id 4 becomes alpha0 + 4, which is
    // alpha4.
    tap(static_cast<key>(static_cast<int>(key::alpha0) + instrument_id));
    // Covers the half second the controller needs to make the instrument current, with time left
    // over for the slide to finish.
    w.step_seconds(0.8);
    ASSERT_EQ(lc->m_current_instrument, instrument_id);
  }
  // Turns the endoscope's look angles so that its centre ray goes through a point.
  void look_at(const engine::vec3& p) {
    // The direction is first turned into the frame of the camera's starting rotation, as the look
    // angles are measured from there. Yaw comes from x and z, pitch from y: (0, 0.5, 0.866) gives
    // yaw 0 and pitch 30 degrees, and (1, 0, 0) gives yaw 90.
    const engine::vec3 d = glm::inverse(cam->m_start_rotation) * glm::normalize(p - cam->m_rigidbody->position());
    cam->m_rotation = {std::atan2(d.x, d.z) * engine::math::rad2deg, std::asin(d.y) * engine::math::rad2deg};
  }
  // Gives null both when the path finds nothing and when the object there has no thing, so tests
  // can check one result.
  pellimor::thing* thing_at(const char* path) {
    auto* o = engine::world::instance().find(path);
    return o ? o->get_component<pellimor::thing>() : nullptr;
  }
  // Holds fire until the predicate holds or the time runs out; returns the seconds it took.
  float hold_until(const std::function<bool()>& done, float limit) {
    pellimor::touch_fire_state::s_is_pressed = true;
    float t = 0.0f;
    // The predicate is tested before each step, so a condition that already holds returns 0
    // without a frame of fire. The 0.02 added per step must match the fixture's frame time.
    while (!done() && t < limit) {
      w.step();
      t += 0.02f;
    }
    pellimor::touch_fire_state::s_is_pressed = false;
    // One more frame lets the level see the button released. It is not counted in the returned
    // time.
    w.step();
    return t;
  }

 private:
  engine::launch_options m_launch;
  std::deque<std::function<void()>> m_feed;
};

TEST_F(level_frame_test, the_controller_makes_an_instrument_current_after_half_a_second) {
  tap(key::alpha4);
  w.step();
  EXPECT_TRUE(lc->m_switching_instruments);
  // With the first step this makes 0.48 s, just short of the half second. The next 0.06 s brings
  // it to 0.54 s, just past it.
  w.step_seconds(0.46);
  EXPECT_EQ(lc->m_current_instrument, 0);
  w.step_seconds(0.06);
  EXPECT_EQ(lc->m_current_instrument, 4);
  EXPECT_EQ(pellimor::laser::get() ? 1 : 0, 1);
}

TEST_F(level_frame_test, scanning_the_polyp_shows_its_result_until_a_tap) {
  take_up(1);
  auto* polyp = thing_at("/polyp_0");
  ASSERT_NE(polyp, nullptr);
  look_at(polyp->transform().position() + engine::vec3(0, 0.25f, 0));
  // The wait state marks the end of the scan, since completing it opens the result panel. The
  // limit of 6 s leaves room above the 5 s the scan must at least take.
  const float t = hold_until([&] { return lc->game_state() == level_controller::c_wait_state; }, 6.0f);
  EXPECT_GT(t, 5.0f);
  auto* ui = pellimor::scan_result_ui::get();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->game_object().active_self());
  EXPECT_NE(ui->m_text->get_text().find("息肉"), std::string::npos);
  EXPECT_EQ(pellimor::persistent_data::get()->m_sa[1], 1);
  // The panel ignores taps for its first 0.75 s, so an earlier tap would leave it open.
  w.step_seconds(0.8);
  tap_pointer();
  w.step(2);
  EXPECT_FALSE(ui->game_object().active_self());
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
}

TEST_F(level_frame_test, the_grabber_pulls_the_steel_nail_out_of_the_wall) {
  take_up(2);
  auto* nail = thing_at("/steel_nail_0");
  ASSERT_NE(nail, nullptr);
  look_at(nail->transform().position() + nail->transform().up() * 0.15f);
  pellimor::touch_fire_state::s_is_pressed = true;
  // Fire is held for 0.24 s before the pull begins, so the grabber has time to close on the nail.
  w.step(12);
  for (int i = 0; i < 40 && !nail->m_is_plucked; ++i) {
    // Two degrees per frame is 100 degrees a second. The 40 frames allow at most 80 degrees of
    // pull before the test gives up.
    cam->m_rotation.y += 2.0f;  // drag the catch up and away
    w.step();
  }
  pellimor::touch_fire_state::s_is_pressed = false;
  w.step();
  EXPECT_TRUE(nail->m_is_plucked);
  // A kinematic body ignores forces, so this checks that the freed nail is handed over to physics.
  EXPECT_FALSE(nail->m_rigidbody->is_kinematic());
}

TEST_F(level_frame_test, the_cutter_grinds_the_polyp_to_pieces) {
  take_up(3);
  auto* polyp = thing_at("/polyp_0");
  look_at(polyp->transform().position() + engine::vec3(0, 0.25f, 0));
  // Read before firing, because grinding lowers it and the expected time below is worked out from
  // the full amount.
  const float hp = polyp->m_hp;
  pellimor::touch_fire_state::s_is_pressed = true;
  float t = 0.0f;
  while (polyp->game_object().active_self() && t < 8.0f) {
    look_at(polyp->transform().position() + engine::vec3(0, 0.25f, 0));  // hold the aim against the shake
    w.step();
    t += 0.02f;
  }
  pellimor::touch_fire_state::s_is_pressed = false;
  EXPECT_FALSE(polyp->game_object().active_self());
  // Amounts to one hit point per second of grinding after about 0.2 s of delay. A polyp with 2 hit
  // points would have to burst between 2.1 and 2.3 s.
  EXPECT_NEAR(t, hp + 0.2f, 0.1f);
}

TEST_F(level_frame_test, the_laser_burns_the_tick_away) {
  take_up(4);
  auto* tick = thing_at("/tick_0");
  ASSERT_NE(tick, nullptr);
  // Offsets along the tick's own up axis, not the world's, so the aim point stays above it however
  // it sits on the wall.
  look_at(tick->transform().position() + tick->transform().up() * 0.1f);
  hold_until([&] { return !tick->game_object().active_self(); }, 4.0f);
  EXPECT_FALSE(tick->game_object().active_self());
}

TEST_F(level_frame_test, the_flusher_washes_the_loose_coin_away) {
  w.step_seconds(2.0);  // the coin has dropped and settled
  take_up(5);
  auto* coin = thing_at("/coin_0");
  ASSERT_NE(coin, nullptr);
  // A precondition for the wash: the coin must already be loose, otherwise a failure below would
  // say nothing about the flusher.
  ASSERT_TRUE(coin->m_is_plucked);
  look_at(coin->m_rigidbody->position());
  hold_until([&] { return coin->m_is_flushing; }, 2.0f);
  EXPECT_TRUE(coin->m_is_flushing);
}

}  // namespace
