// Pausing and resuming a level step: Escape or start, the gamepad going away, the window losing
// focus, and the on-screen pause button.
#include <gtest/gtest.h>

#include "level_fixture.hpp"
#include "menus/pause_ui.hpp"
#include "platform/display/display.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

using engine::input::key;
using engine::input::pad_button;
using pellimor::level_controller;
using test::level_fixture;
using V = std::vector<std::string>;
namespace ctl = engine::input::control;

namespace {

// Adds the touch layout for its pause button and puts instrument 1 in hand directly, so no
// switching shows up among the noted calls.
class level_pause : public level_fixture {
 protected:
  void SetUp() override {
    level_fixture::SetUp();
    load_level({{{"name", "touch_canvas"}, {"template", "gameobjects/touch/touch_layout"}}});
    play();
    lc->m_current_instrument = 1;
  }
  void expect_paused() {
    EXPECT_EQ(lc->game_state(), level_controller::c_pause_state);
    EXPECT_TRUE(active("/pause_menu"));
    EXPECT_EQ(pellimor::pause_ui::get()->m_pickwalker.m_index, 0) << "the cursor starts on continue";
  }
};

TEST_F(level_pause, escape_pauses_and_resumes) {
  // Moves the cursor off the first entry, so that index 0 in expect_paused shows the menu
  // resetting it.
  pellimor::pause_ui::get()->m_pickwalker.force_current(2);
  tap(key::escape);
  w.step();
  expect_paused();
  // The pause alone: the instrument gets no update on the frame that pauses.
  EXPECT_EQ(take_calls(), V{"1.pause"});
  // The first of these steps also lets the key go, so the next tap is a new press.
  w.step(5);
  EXPECT_EQ(take_calls(), V{}) << "the instrument rests while paused";
  ASSERT_NE(lc->m_cam_3d, nullptr);
  EXPECT_TRUE(lc->m_cam_3d->m_hold_picture) << "the view is not drawn again under the menu";
  tap(key::escape);
  w.step();
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  EXPECT_FALSE(active("/pause_menu"));
  EXPECT_FALSE(lc->m_cam_3d->m_hold_picture);
}

TEST_F(level_pause, beside_a_gamepad_escape_does_nothing_and_start_pauses_and_resumes) {
  ctl::pad_connected(true);
  w.step();
  tap(key::escape);
  // Both halves of the tap run, so neither the press nor the release of Escape has an effect.
  w.step(2);
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  tap(pad_button::start);
  // The second step releases the button and the menu must stay: the press toggles the pause, the
  // release does not.
  w.step(2);
  expect_paused();
  tap(pad_button::start);
  w.step();
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
}

TEST_F(level_pause, a_gamepad_disconnection_during_play_opens_the_pause_menu) {
  ctl::pad_connected(true);
  // The connection has to be seen by a few frames first, or there would be nothing to lose.
  w.step(2);
  at_frame(0, [] { ctl::pad_connected(false); });
  w.step(2);
  expect_paused();
}

TEST_F(level_pause, losing_focus_opens_the_pause_menu_and_a_quick_return_does_not) {
  // Both changes fall in the feed of one frame, so by the time the controller looks the focus is
  // back.
  at_frame(0, [] {
    engine::display::control::focus_changed(false);
    engine::display::control::focus_changed(true);
  });
  w.step(2);
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  at_frame(0, [] { engine::display::control::focus_changed(false); });
  w.step();
  expect_paused();
  at_frame(0, [] { engine::display::control::focus_changed(true); });
  w.step(3);
  EXPECT_EQ(lc->game_state(), level_controller::c_pause_state) << "coming back leaves the menu up";
}

TEST_F(level_pause, the_touch_pause_button_tells_the_instrument_and_pauses_as_escape_does) {
  auto* button = engine::world::instance().find("/touch_canvas/pause_button")->get_component<engine::ui::button>();
  ASSERT_NE(button, nullptr);
  button->press();
  // No step in between: the button pauses within the press, without waiting for a frame.
  expect_paused();
  EXPECT_EQ(take_calls(), (V{"1.pause", "1.pause"})) << "OnClick_Pause, then the pause itself";
  tap(key::escape);
  w.step();
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);

  // Held by a panel (a scan result, a description), the button only tells the instrument.
  lc->wait_for_panel();
  button->press();
  EXPECT_EQ(lc->game_state(), level_controller::c_wait_state);
  EXPECT_FALSE(active("/pause_menu"));
  // The list was last emptied before the resume, so this also shows that the frame which resumes
  // play sends the instrument no update.
  EXPECT_EQ(take_calls(), V{"1.pause"});
}

}  // namespace
