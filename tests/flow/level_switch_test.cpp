// Instrument switching in the play state: requests from keys, wheel, gamepad and the on-screen
// buttons, the switch timer, and fire blocking a switch.
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/persistent_data.hpp"
#include "instruments/instrument_desc_ui.hpp"
#include "instruments/instrument_text_ui.hpp"
#include "level_fixture.hpp"
#include "platform/display/display.hpp"
#include "platform/scene/world.hpp"
#include "settings/game_options.hpp"

using engine::input::key;
using engine::input::pad_button;
using pellimor::level_controller;
using test::level_fixture;
using V = std::vector<std::string>;
namespace ctl = engine::input::control;

namespace {

// Each test starts with the level loaded and in play. The tests then write the controller's fields
// directly where they need a particular instrument in hand.
class level_switch : public level_fixture {
 protected:
  void SetUp() override {
    level_fixture::SetUp();
    load_level();
    play();
  }
  // Fills the five seen marks, so that a switch ends in play and not on a description card.
  // Instrument n has mark n - 1, and the empty hand has none.
  void seen_every_description() { pellimor::persistent_data::get()->m_wh = {1, 1, 1, 1, 1}; }
};

// One row: what is in hand (0 is the empty hand, 1 to 5 the instruments), the input, and the
// switch it should start. None is -1 and not 0, because 0 is a real request to put the instrument
// away.
struct request_case {
  const char* what;
  bool gamepad;
  int current;
  std::function<void(level_fixture&)> input;
  int requested;  // -1 none
};

// The wheel and the pad buttons walk a ring of six places, 0 to 5: one up from 5 gives 0, one down
// from 0 gives 5. A key names its target outright, and naming what is already in hand starts
// nothing.
TEST_F(level_switch, requests_from_keys_wheel_and_gamepad) {
  // The key is captured by value because the returned function runs later, in the loop below, when
  // this parameter is gone.
  auto key_tap = [](key k) { return [k](level_fixture& f) { f.tap(k); }; };
  auto pad_tap = [](pad_button b) { return [b](level_fixture& f) { f.tap(b); }; };
  auto wheel = [](float y) { return [y](level_fixture& f) { f.scroll(y); }; };
  const request_case cases[] = {
      {"key 3", false, 0, key_tap(key::alpha3), 3},
      {"key 3 with the cutter in hand", false, 3, key_tap(key::alpha3), -1},
      {"key 5", false, 2, key_tap(key::alpha5), 5},
      {"key 0 with an empty hand", false, 0, key_tap(key::alpha0), -1},
      {"key 7 puts the laser away", false, 4, key_tap(key::alpha7), 0},
      {"wheel up", false, 2, wheel(1), 3},
      {"wheel up wraps", false, 5, wheel(1), 0},
      {"wheel down wraps", false, 0, wheel(-1), 5},
      {"east wraps to the empty hand", true, 5, pad_tap(pad_button::east), 0},
      {"west wraps to the flusher", true, 0, pad_tap(pad_button::west), 5},
      {"west", true, 3, pad_tap(pad_button::west), 2},
      {"keys are not read beside a gamepad", true, 0, key_tap(key::alpha2), -1},
      {"nor the wheel", true, 0, wheel(1), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set for every row, false included, so that a pad connected by one row does not silence the
    // keys and wheel of another.
    ctl::pad_connected(c.gamepad);
    // These three writes abandon the switch the previous row began. It needs 0.5 s and a row steps
    // only two frames, so it would otherwise still be running here.
    lc->m_current_instrument = c.current;
    lc->m_next_instrument = -1;
    lc->m_switching_instruments = false;
    c.input(*this);
    w.step();
    if (c.requested < 0) {
      EXPECT_FALSE(lc->m_switching_instruments);
    } else {
      EXPECT_TRUE(lc->m_switching_instruments);
      EXPECT_EQ(lc->m_next_instrument, c.requested);
    }
    w.step();  // let the key go
  }
}

// A step is 0.02 s. The frame that starts the switch leaves the timer at its full 0.5, so 24 more
// steps reach 0.48 s and the 25th ends it.
TEST_F(level_switch, a_switch_takes_half_a_second_and_then_shows_the_crosshair) {
  seen_every_description();
  tap(key::alpha2);
  w.step();
  EXPECT_TRUE(lc->m_switching_instruments);
  EXPECT_FLOAT_EQ(lc->m_instrument_switch_timer, 0.5f);
  // Taking the calls also empties the record, so each later check sees only what happened since.
  // The "(empty)" mark means that the instrument comes in with nothing to move out first.
  EXPECT_EQ(take_calls(), V{"2.in(empty)"});
  auto* card = pellimor::instrument_text_ui::get();
  ASSERT_TRUE(active("/weapon_text"));
  EXPECT_EQ(card->m_instrument_index, 2);
  EXPECT_EQ(card->m_state, pellimor::instrument_text_ui::c_rise_state) << "from an empty hand the card rises at once";

  w.step(24);
  EXPECT_EQ(lc->m_current_instrument, 0) << "still switching after 0.48 s";
  EXPECT_FALSE(active("/crosshair"));
  w.step(1);
  EXPECT_FALSE(lc->m_switching_instruments);
  EXPECT_EQ(lc->m_current_instrument, 2);
  EXPECT_EQ(lc->m_next_instrument, -1);
  EXPECT_TRUE(active("/crosshair"));
  EXPECT_EQ(take_calls(), V{}) << "no instrument update while switching";
  // The frame that ends the switch does not update the new instrument; its first update comes one
  // frame later.
  w.step();
  EXPECT_EQ(take_calls(), V{"2.update"});

  tap(key::alpha4);
  w.step();
  EXPECT_EQ(take_calls(), (V{"2.out", "4.in"}));
  EXPECT_EQ(card->m_state, pellimor::instrument_text_ui::c_wait_state) << "the card waits while the grabber moves out";
}

TEST_F(level_switch, switching_to_the_empty_hand_moves_the_instrument_out_and_hides_the_crosshair) {
  seen_every_description();
  lc->m_current_instrument = 3;
  // Instrument 3 was put in hand without a switch, so nothing has shown the crosshair yet. Without
  // this line the check that it gets hidden would pass by itself.
  engine::world::instance().find("/crosshair")->set_active(true);
  tap(key::alpha0);
  w.step();
  EXPECT_EQ(take_calls(), V{"3.out"});
  w.step(25);
  EXPECT_EQ(lc->m_current_instrument, 0);
  EXPECT_FALSE(active("/crosshair"));
  w.step(3);
  EXPECT_EQ(take_calls(), V{}) << "an empty hand runs nothing";
}

// Fire held down discards a request instead of postponing it, whether it came from a key or from
// the screen.
TEST_F(level_switch, holding_fire_drops_the_request) {
  seen_every_description();
  at_frame(0, [] { ctl::mouse_button(0, true); });
  // Delivers the press on a frame of its own, so that fire is already held when the key arrives.
  w.step();
  tap(key::alpha1);
  w.step(2);
  EXPECT_FALSE(lc->m_switching_instruments);
  lc->OnClick_Instrument(5);
  w.step();
  EXPECT_FALSE(lc->m_switching_instruments) << "an on-screen request is dropped too";
  // Back to -1 means that nothing is left over to start a switch once fire is released; the same
  // key has to be tapped again below.
  EXPECT_EQ(lc->m_next_instrument, -1);
  at_frame(0, [] { ctl::mouse_button(0, false); });
  w.step();
  tap(key::alpha1);
  w.step();
  EXPECT_TRUE(lc->m_switching_instruments);
  EXPECT_EQ(lc->m_next_instrument, 1);
}

// The call only stores the request and a later frame acts on it. Here 4 starts on the first step,
// 1 is stored meanwhile, 25 steps finish 4, one step starts 1 and 25 more finish it.
TEST_F(level_switch, the_on_screen_buttons_request_through_on_click_instrument) {
  seen_every_description();
  lc->OnClick_Instrument(4);
  EXPECT_EQ(lc->m_next_instrument, 4) << "stored at any time";
  w.step();
  EXPECT_TRUE(lc->m_switching_instruments);
  lc->OnClick_Instrument(1);  // during the switch: waits for it
  w.step(25);
  EXPECT_EQ(lc->m_current_instrument, 4) << "the switch under way ends with what it started with";
  EXPECT_EQ(lc->m_next_instrument, 1);
  w.step();
  // There is no "4.update" between the calls: the waiting request starts on the very next frame
  // after the first switch ends, before instrument 4 gets a turn.
  EXPECT_EQ(take_calls(), (V{"4.in(empty)", "4.out", "1.in"}));
  w.step(25);
  EXPECT_EQ(lc->m_current_instrument, 1);
  EXPECT_EQ(lc->m_next_instrument, -1);
}

TEST_F(level_switch, the_first_use_of_an_instrument_shows_its_description_and_waits) {
  auto* progress = pellimor::persistent_data::get();
  // The zero is the mark of instrument 2, so only that one still has a description to show.
  progress->m_wh = {1, 0, 1, 1, 1};
  lc->OnClick_Instrument(2);
  // One step starts the switch and 25 finish it. The card comes up at the end, and the instrument
  // is marked as seen then, not when the card closes.
  w.step(26);
  EXPECT_EQ(lc->game_state(), level_controller::c_wait_state);
  EXPECT_TRUE(active("/weapon_desc"));
  EXPECT_EQ(progress->m_wh[1], 1);
  w.step(10);
  EXPECT_EQ(take_calls(), V{"2.in(empty)"}) << "nothing runs while waiting";

  // A tap before the continue prompt is ignored; after 0.75 s it resumes play.
  at_frame(0, [] { ctl::touch_event(7, engine::input::touch_phase::began, {500, 300}); });
  at_frame(1, [] { ctl::touch_event(7, engine::input::touch_phase::ended, {500, 300}); });
  w.step(2);
  EXPECT_EQ(lc->game_state(), level_controller::c_wait_state);
  // The card has now been up for 10 + 2 + 30 frames, or 0.84 s, which is past the 0.75 s; the tap
  // before came at about 0.2 s.
  w.step(30);
  at_frame(0, [] { ctl::touch_event(8, engine::input::touch_phase::began, {500, 300}); });
  at_frame(1, [] { ctl::touch_event(8, engine::input::touch_phase::ended, {500, 300}); });
  w.step(2);
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  EXPECT_FALSE(active("/weapon_desc"));

  // Seen once per saved game; the empty hand never shows one.
  lc->OnClick_Instrument(0);
  // Putting the instrument away first makes the second request for 2 a real switch, which could
  // show the card again if the mark were not kept.
  w.step(26);
  lc->OnClick_Instrument(2);
  w.step(26);
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  EXPECT_FALSE(active("/weapon_desc"));
}

}  // namespace

namespace {

// The same frame with the touch layout, whose instrument row sits under the description card.
class level_switch_with_touch : public level_fixture {
 protected:
  // Leaves each test with instrument 2 in hand and its card open, already accepting a tap: 40
  // steps are 0.8 s. If the assertion on the state fails, GoogleTest skips the test body.
  void SetUp() override {
    level_fixture::SetUp();
    // A 16:9 window and 2D target, so that taps land where the row is drawn.
    engine::display::control::set_size(1280, 720);
    pellimor::game_options::s_window_width = 1280;
    pellimor::game_options::s_window_height = 720;
    load_level({{{"name", "touch_canvas"}, {"template", "gameobjects/touch/touch_layout"}}});
    play();
    pellimor::persistent_data::get()->m_wh = {1, 0, 1, 1, 1};
    lc->OnClick_Instrument(2);
    w.step(26);
    ASSERT_EQ(lc->game_state(), level_controller::c_wait_state);
    w.step(40);  // past the card's delay ring
  }
  // The window size options are static and outlive the fixture, so the next test would inherit
  // 1280 x 720.
  void TearDown() override {
    pellimor::game_options::s_window_width = m_window[0];
    pellimor::game_options::s_window_height = m_window[1];
    level_fixture::TearDown();
  }

 private:
  // Initialised when the fixture is constructed, before SetUp overwrites the options, so it holds
  // the sizes to put back.
  int m_window[2] = {pellimor::game_options::s_window_width, pellimor::game_options::s_window_height};
};

TEST_F(level_switch_with_touch, a_tap_on_another_instrument_closes_the_card_and_switches_to_it) {
  // The laser's button: 140 reference units from the right edge, 56 below the top, at 1.25 x.
  const engine::vec2 laser_button{1280.0f - 140.0f * 1.25f, 720.0f - 56.0f * 1.25f};
  at_frame(0, [=] { ctl::touch_event(3, engine::input::touch_phase::began, laser_button); });
  at_frame(1, [=] { ctl::touch_event(3, engine::input::touch_phase::ended, laser_button); });
  w.step(2);
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  EXPECT_FALSE(active("/weapon_desc"));
  // 30 steps are 0.6 s, enough for the whole switch. Instrument 4 is marked as seen, so no second
  // card gets in the way.
  w.step(30);
  EXPECT_EQ(lc->m_current_instrument, 4);
}

TEST_F(level_switch_with_touch, a_tap_elsewhere_only_closes_the_card) {
  at_frame(0, [] { ctl::touch_event(3, engine::input::touch_phase::began, {500, 300}); });
  at_frame(1, [] { ctl::touch_event(3, engine::input::touch_phase::ended, {500, 300}); });
  // As many frames as the test above takes in all, so a switch wrongly started by this tap would
  // have ended and would show in the check.
  w.step(32);
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  EXPECT_EQ(lc->m_current_instrument, 2);
}

TEST_F(level_switch_with_touch, enter_space_and_escape_close_the_card_without_pausing) {
  for (key k : {key::enter, key::space, key::escape}) {
    SCOPED_TRACE(engine::input::key_name(k));
    // The key before has closed the card and resumed play, so each round brings back both the wait
    // state and the card, then sits out the card's delay again.
    lc->wait_for_panel();
    pellimor::instrument_desc_ui::get()->game_object().set_active(true);
    w.step(40);
    ASSERT_TRUE(active("/weapon_desc"));
    tap(k);
    w.step(3);
    EXPECT_FALSE(active("/weapon_desc"));
    EXPECT_EQ(lc->game_state(), level_controller::c_play_state) << "closed, and not paused by the same key";
  }
}

}  // namespace
