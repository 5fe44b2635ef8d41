/*
 * Drives the music player with two long clips, each behind its own controller, and reads the
 * source volumes after a counted number of world steps. Fades advance with the world at 0.02 s a
 * step, so nothing is mixed here.
 */
#include "audio/music_player.hpp"
#include "audio_fixture.hpp"
#include "frame/help_lib.hpp"

using pellimor::audio_controller;
using pellimor::game_options;
namespace help_lib = pellimor::help_lib;
using pellimor::music_player;

namespace {

struct music : test::audio_scene {
  music_player* player = nullptr;
  audio_controller* a = nullptr;
  audio_controller* b = nullptr;
  void SetUp() override {
    test::audio_scene::SetUp();
    player = w.create("music_player").add_component<music_player>();
    a = controller("track_a", 90.0f);
    b = controller("track_b", 120.0f);
  }
};

TEST_F(music, one_track_at_a_time_with_a_cross_fade) {
  EXPECT_EQ(music_player::get(), player);
  player->play(*a, 0.0f);
  w.step();
  EXPECT_FLOAT_EQ(a->m_audio->volume(), 1.0f);

  player->play(*b, 1.0f);
  EXPECT_EQ(player->m_current, b);
  step_seconds(0.5f);
  EXPECT_NEAR(a->m_audio->volume(), 0.5f, 0.03f);
  EXPECT_NEAR(b->m_audio->volume(), 0.5f, 0.03f);
  // 26 more steps make 51 in all, 1.02 s, one step past the end of the one-second fade.
  step_seconds(0.52f);
  EXPECT_FALSE(a->m_audio->is_playing());
  EXPECT_TRUE(b->m_audio->is_playing());
  EXPECT_FLOAT_EQ(b->m_audio->volume(), 1.0f);
}

TEST_F(music, playing_the_current_track_again_fades_it_out) {
  player->play(*a, 0.0f);
  w.step();
  player->play(*a, 0.5f);
  EXPECT_EQ(a->m_fade_state, audio_controller::c_fading_out);
  // 27 steps, 0.54 s, outlast the 0.5 s fade.
  step_seconds(0.54f);
  EXPECT_FALSE(a->m_audio->is_playing());
}

TEST_F(music, stop_fades_out_and_keeps_the_track_current) {
  player->stop(1.0f);  // nothing yet: nothing happens
  player->play(*a, 0.0f);
  w.step();
  player->stop(0.4f);
  step_seconds(0.44f);
  EXPECT_FALSE(a->m_audio->is_playing());
  EXPECT_EQ(player->m_current, a);
}

TEST_F(music, the_music_option_reaches_a_steady_track_only_when_told) {
  player->play(*a, 0.0f);
  w.step();
  game_options::s_music_volume = 4;
  w.step();
  EXPECT_FLOAT_EQ(a->m_audio->volume(), 1.0f);
  // The option is now 4 of 10, so the scene volume of 1.0 becomes 0.4 within this call, without a
  // step.
  player->on_music_volume_change();
  EXPECT_FLOAT_EQ(a->m_audio->volume(), 0.4f);
}

}  // namespace
