// The instrument HUD: the name card's timing, the crosshair's colours and the emission switch.
#include <gtest/gtest.h>

#include "instruments/crosshair_ui.hpp"
#include "instruments/instrument_text_ui.hpp"
#include "instruments/particle_emission_controller.hpp"
#include "instruments/servo_sound_audio_source.hpp"
#include "level_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "settings/game_options.hpp"

using pellimor::instrument_text_ui;
using test::level_fixture;

namespace {

// Starts in play with the real card from the HUD template. The card is driven directly, not
// through the controller, so a test picks the moment it appears.
class instrument_hud : public level_fixture {
 protected:
  instrument_text_ui* card = nullptr;
  void SetUp() override {
    level_fixture::SetUp();
    load_level();
    play();
    card = instrument_text_ui::get();
  }
  // The instrument is set before the card is activated, so the card's first active frame already
  // has its text and starting state.
  void show(int instrument_id, bool from_empty) {
    card->set_instrument(instrument_id, from_empty);
    card->game_object().set_active(true);
  }
  float y() const { return card->m_rt->anchored_position().y; }
};

TEST_F(instrument_hud, from_an_empty_hand_the_card_rises_at_once_holds_and_fades) {
  show(3, true);
  EXPECT_EQ(card->m_text->get_text(), "切割器");
  // No frame has run yet: the low position comes from show itself.
  EXPECT_FLOAT_EQ(y(), -70.0f);
  w.step(4);  // 0.08 s of the 0.15 s rise
  // The card climbs 80 units from -70 in a straight line: 0.08 / 0.15 * 80 - 70 is about -27.3.
  EXPECT_NEAR(y(), 0.08f / 0.15f * 80.0f - 70.0f, 1e-3f);
  // Eight frames make 0.16 s, just past the rise, so the height must stop at exactly 10 and not
  // overshoot.
  w.step(4);
  EXPECT_FLOAT_EQ(y(), 10.0f);
  EXPECT_EQ(card->m_state, instrument_text_ui::c_hold_state);
  w.step_seconds(1.5);
  EXPECT_EQ(card->m_state, instrument_text_ui::c_fade_state);
  w.step_seconds(0.16);
  // The tolerance leaves room for the fade to have begun a frame earlier or later.
  EXPECT_NEAR(card->m_text->alpha(), 0.5f, 0.07f);
  w.step_seconds(0.2);
  EXPECT_FALSE(active("/weapon_text"));
}

TEST_F(instrument_hud, between_instruments_the_rise_waits_a_third_of_a_second) {
  show(1, false);
  // The two checks sit on either side of a third of a second: at 0.30 s the card still waits, at
  // 0.36 s it rises.
  w.step_seconds(0.3);
  EXPECT_EQ(card->m_state, instrument_text_ui::c_wait_state);
  EXPECT_FLOAT_EQ(y(), -70.0f);
  w.step_seconds(0.06);
  EXPECT_EQ(card->m_state, instrument_text_ui::c_rise_state);
}

TEST_F(instrument_hud, switching_again_restarts_the_card_low_with_the_new_name) {
  show(2, true);
  w.step_seconds(1.0);
  ASSERT_FLOAT_EQ(y(), 10.0f);
  // The card has not been hidden since the first show, so activating it again changes nothing;
  // set_instrument has to reset height, state, text and alpha by itself.
  show(0, false);
  EXPECT_FLOAT_EQ(y(), -70.0f);
  EXPECT_EQ(card->m_state, instrument_text_ui::c_wait_state);
  EXPECT_EQ(card->m_text->get_text(), "无器械") << "the empty hand shows entry 0";
  EXPECT_EQ(card->m_text->alpha(), 1.0f);
}

TEST_F(instrument_hud, the_crosshair_is_opaque_on_a_hit_and_faint_otherwise) {
  auto* crosshair = pellimor::crosshair_ui::get();
  ASSERT_NE(crosshair->m_graphic, nullptr);
  crosshair->set_colour(false);
  EXPECT_EQ(crosshair->m_graphic->get_color(), engine::color(1, 1, 1, 0.25f));
  crosshair->set_colour(true);
  EXPECT_EQ(crosshair->m_graphic->get_color(), engine::color(1, 1, 1, 1));
}

TEST_F(instrument_hud, the_emission_switch_leaves_the_system_alone_when_nothing_changes) {
  auto& fx = w.create("smoke");
  auto* ps = fx.add_component<engine::particle_system>();
  ps->set_emission_rate(40.0f);
  auto* ctl = fx.add_component<pellimor::particle_emission_controller>();
  // The first run takes the system's own rate, 40, as the base for later multipliers and then sets
  // the rate to 0. The system keeps playing, it just emits nothing.
  w.step();
  EXPECT_EQ(ps->emission_rate(), 0.0f) << "off after it first runs";
  EXPECT_TRUE(ps->is_playing());
  ctl->set_emission_rate_mult(1.0f);
  EXPECT_EQ(ps->emission_rate(), 40.0f);
  EXPECT_TRUE(ctl->is_emission_rate_mult_1());
  // Changed behind the controller's back, so that a needless write of 40 would show.
  ps->set_emission_rate(7.0f);
  ctl->set_emission_rate_mult(1.0f);
  EXPECT_EQ(ps->emission_rate(), 7.0f) << "the same multiplier again does not touch it";
  ctl->set_emission_rate_mult(0.5f);
  // Half of the remembered 40, not of the 7 set in between.
  EXPECT_EQ(ps->emission_rate(), 20.0f);
  EXPECT_FALSE(ctl->is_emission_rate_mult_1());
}

TEST_F(instrument_hud, asking_the_playing_servo_to_play_keeps_its_old_volume) {
  engine::world::instance().find("/instruments")->add_component<pellimor::servo_sound_audio_source>();
  w.step();
  auto* servo = pellimor::servo_sound_audio_source::get();
  ASSERT_NE(servo->m_audio->clip(), nullptr) << "the catalogue's servo motor";
  EXPECT_FALSE(servo->m_audio->is_playing());
  EXPECT_TRUE(servo->m_audio->loop());
  // The option is static and SetUp does not reset it, hence the 10 put back at the end.
  pellimor::game_options::s_sound_volume = 8;
  servo->play_if_not_already_playing(pellimor::servo_sound_audio_source::c_default_volume);
  EXPECT_TRUE(servo->m_audio->is_playing());
  // Option 8 out of 10 gives 0.8, times the default 0.65 is 0.52.
  EXPECT_NEAR(servo->m_audio->volume(), 0.8f * 0.65f, 1e-6f);
  // Applied, this would raise the volume to 0.8; a servo already playing ignores it.
  servo->play_if_not_already_playing(1.0f);
  EXPECT_NEAR(servo->m_audio->volume(), 0.8f * 0.65f, 1e-6f);
  servo->stop_playing_if_already_playing();
  EXPECT_FALSE(servo->m_audio->is_playing());
  pellimor::game_options::s_sound_volume = 10;
}

}  // namespace
