// The scanner: engaging on a fresh press, progress per kind, completion past five seconds, the
// decay after release, and what a completed scan sets off.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/level_controller.hpp"
#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "frame/persistent_data.hpp"
#include "instruments/scan_progress_ui.hpp"
#include "instruments/scanner.hpp"
#include "instruments_fixture.hpp"
#include "platform/render/light.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/store_client.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "things/thing.hpp"
#include "view/view_lib.hpp"

namespace {

using pellimor::scanner;
using pellimor::thing_type;
// Used as indexes into both m_scan_progress and the saved m_sa.
constexpr auto k_polyp = static_cast<std::size_t>(thing_type::polyp);
constexpr auto k_colon = static_cast<std::size_t>(thing_type::colon);

class scanner_test : public ::testing::Test {
 protected:
  explicit scanner_test(double frame_time = 0.02) : level(frame_time) {}
  void SetUp() override {
    polyp = &level.make("things/polyp", test::instrument_level::floor(0.0f, 2.0f));
    level.aim_at(polyp->transform().position() + engine::vec3(0, 0.25f, 0));
    level.take_up(1);
    sc = pellimor::scanner::get();
  }
  bool panel_shown() const { return pellimor::scan_progress_ui::get()->game_object().active_self(); }

  test::instrument_level level;
  pellimor::thing* polyp = nullptr;
  scanner* sc = nullptr;
};

TEST_F(scanner_test, fire_held_from_before_it_was_ready_scans_nothing) {
  // The outgoing instrument last read fire held (a touch switch while firing).
  level.fire(true);
  pellimor::view_lib::s_fire_button_held = true;
  level.step(30);
  EXPECT_EQ(sc->m_instrument_use_state, 0);
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], 0.0f);
  level.fire(false);
  level.step();
  level.fire(true);
  level.step();
  EXPECT_EQ(sc->m_instrument_use_state, 1);
}

TEST_F(scanner_test, the_press_frame_only_engages_and_progress_grows_from_the_next) {
  level.step();  // settle the fire state
  level.fire(true);
  level.step();
  EXPECT_EQ(sc->m_instrument_use_state, 1);
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], 0.0f);
  EXPECT_FALSE(panel_shown());
  EXPECT_GT(sc->m_spin_up_time, 0.0f);
  level.step(10);
  EXPECT_NEAR(sc->m_scan_progress[k_polyp], 10 * level.dt(), 1e-5f);
  EXPECT_TRUE(panel_shown());
  EXPECT_TRUE(sc->m_light->enabled());
}

// Frames the aim may slip off a thing and the scan go on.
int grace_frames(float dt) { return static_cast<int>(scanner::c_slip_grace / dt + 1e-4f); }

TEST_F(scanner_test, each_kind_keeps_its_progress_while_held_and_decays_after_release) {
  level.step();
  level.fire(true);
  level.step(11);  // press + 10 on the polyp
  const int g = grace_frames(level.dt());
  level.aim_along({0.0f, 1.0f, 0.3f});  // the wall above: the polyp's scan goes on for the grace
  level.step(g);
  const float on_polyp = sc->m_scan_progress[k_polyp];
  EXPECT_NEAR(on_polyp, (10 + g) * level.dt(), 1e-5f);
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_colon], 0.0f);
  level.step(10);  // then the wall's own
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], on_polyp);
  EXPECT_NEAR(sc->m_scan_progress[k_colon], 10 * level.dt(), 1e-5f);
  level.fire(false);
  level.step();  // the release frame spares everything
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], on_polyp);
  EXPECT_EQ(sc->m_instrument_use_state, 0);
  level.step();  // every kind scanned while engaged is spared one more step
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], on_polyp);
  EXPECT_NEAR(sc->m_scan_progress[k_colon], 10 * level.dt(), 1e-5f);
  level.step();  // then all decay at one second per second
  EXPECT_NEAR(sc->m_scan_progress[k_polyp], on_polyp - level.dt(), 1e-6f);
  EXPECT_NEAR(sc->m_scan_progress[k_colon], 9 * level.dt(), 1e-5f);
  level.step(50);
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], 0.0f);
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_colon], 0.0f);
}

TEST_F(scanner_test, aiming_at_nothing_while_engaged_shows_a_full_red_bar) {
  level.step();
  level.fire(true);
  level.step(2);
  level.aim_along({0.0f, 0.0f, 1.0f});  // down the tube, nothing within 5.5
  level.step(grace_frames(level.dt()) + 1);
  auto* ui = pellimor::scan_progress_ui::get();
  EXPECT_TRUE(panel_shown());
  EXPECT_FLOAT_EQ(ui->m_progress_bar->m_size_delta.x, 590.0f);
  EXPECT_EQ(ui->m_graphic_elements[0]->get_color(), (engine::color{1, 0, 0, 1}));
}

TEST_F(scanner_test, switching_it_out_clears_all_progress) {
  level.step();
  level.fire(true);
  level.step(20);
  level.fire(false);
  level.step();
  sc->switch_instrument_out();
  level.world.step_seconds(0.4);
  EXPECT_TRUE(std::all_of(sc->m_scan_progress.begin(), sc->m_scan_progress.end(), [](float p) { return p == 0.0f; }));
  EXPECT_FALSE(sc->m_light->enabled());
  EXPECT_FALSE(panel_shown());
}

TEST_F(scanner_test, an_aim_that_keeps_slipping_off_a_small_thing_still_scans_it_in_five_seconds) {
  // Two frames in five on the wall beside the polyp, as a shaking thumb does.
  level.step();
  level.fire(true);
  level.step();
  int frames = 0;
  while (level.lc->game_state() != pellimor::level_controller::c_wait_state && frames < 1000) {
    if (frames % 5 == 3)
      level.aim_along({0.0f, 1.0f, 0.3f});
    else if (frames % 5 == 0)
      level.aim_at(polyp->transform().position() + engine::vec3(0, 0.25f, 0));
    level.step();
    ++frames;
  }
  EXPECT_NEAR(frames * level.dt(), 5.0f, 2.5f * level.dt());
}

// Frames of 1/8 s add up to exactly 5 s.
class scanner_timing : public scanner_test {
 protected:
  // 0.125 is exact in binary, so 40 additions give 5.0 without rounding error; sums of 0.02 could
  // land on either side of the limit.
  scanner_timing() : scanner_test(0.125) {}
};

TEST_F(scanner_timing, exactly_five_seconds_is_not_enough_and_the_next_frame_completes) {
  auto* pd = pellimor::persistent_data::get();
  level.step();
  level.fire(true);
  level.step();       // press
  level.step(40);     // 40 x 0.125 = 5.0 s
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], 5.0f);
  EXPECT_NE(level.lc->game_state(), pellimor::level_controller::c_wait_state);
  level.step();
  EXPECT_EQ(level.lc->game_state(), pellimor::level_controller::c_wait_state);
  EXPECT_FLOAT_EQ(sc->m_scan_progress[k_polyp], 0.0f);
  EXPECT_EQ(pd->m_sa[k_polyp], 1);
  EXPECT_FALSE(panel_shown());
  // Still engaged: returning from the result screen with fire held scans again from zero.
  EXPECT_EQ(sc->m_instrument_use_state, 1);
}

TEST_F(scanner_timing, completing_the_last_unscanned_kind_unlocks_the_scanner_achievement) {
  engine::store::control::reset();
  engine::store::control::set_present(true);
  pellimor::help_lib::s_store_connected = false;
  pellimor::help_lib::try_connect_store();
  ASSERT_TRUE(pellimor::help_lib::s_store_connected);
  auto* pd = pellimor::persistent_data::get();
  pd->m_sa.assign(45, 1);
  pd->m_sa[k_polyp] = 0;
  engine::store::control::clear_calls();
  level.step();
  level.fire(true);
  level.step(42);
  const auto& calls = engine::store::control::calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "set ACH_SCANNERS"), calls.end());
  pellimor::help_lib::try_disconnect_store();
  engine::store::control::set_present(std::nullopt);
  engine::store::control::reset();
}

// However long the frames, the scan takes five seconds of game time (and one frame more).
class scanner_frame_rates : public ::testing::TestWithParam<double> {};

TEST_P(scanner_frame_rates, a_scan_takes_five_seconds_whatever_the_frame_rate) {
  test::instrument_level level(GetParam());
  auto& polyp = level.make("things/polyp", test::instrument_level::floor(0.0f, 2.0f));
  level.aim_at(polyp.transform().position() + engine::vec3(0, 0.25f, 0));
  level.take_up(1);
  level.step();
  level.fire(true);
  level.step();  // the press
  int frames = 0;
  while (level.lc->game_state() != pellimor::level_controller::c_wait_state && frames < 5000) {
    level.step();
    ++frames;
  }
  EXPECT_GE(frames * GetParam(), 5.0 - 1e-3);
  EXPECT_LE(frames * GetParam(), 5.0 + GetParam() + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(frame_times, scanner_frame_rates, ::testing::Values(1.0 / 144, 1.0 / 60, 1.0 / 30, 1.0 / 12, 0.25),
                         [](const auto& param_info) { return std::to_string(static_cast<int>(1.0 / param_info.param + 0.5)) + "_fps"; });

}  // namespace
