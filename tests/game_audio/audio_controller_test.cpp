/*
 * Tests the fades of audio_controller, which drives the volume of the audio source beside it. Its
 * state goes from steady through fading in back to steady, and through fading out to a stopped
 * source. The target volume is the source's own loudness times the music or sound option out of
 * ten. World steps move the fades on, while the position in the clip moves only when the test
 * mixes.
 */
#include "audio_fixture.hpp"

using pellimor::audio_controller;
using pellimor::game_options;

namespace {

using faded_audio = test::audio_scene;

float vol(const audio_controller* ac) { return ac->m_audio->volume(); }

TEST_F(faded_audio, play_fades_in_over_the_given_time) {
  game_options::s_sound_volume = 5;
  auto* ac = controller("sfx", 59.0f, 0.8f);
  EXPECT_FLOAT_EQ(ac->m_starting_volume, 0.8f);
  // The scene loudness of 0.8 times the sound option, 5 of 10, gives 0.4.
  EXPECT_FLOAT_EQ(ac->get_volume(), 0.4f);
  ac->play(1.0f);
  EXPECT_TRUE(ac->m_is_playing);
  EXPECT_TRUE(ac->m_audio->is_playing());
  EXPECT_EQ(vol(ac), 0.0f);
  step_seconds(0.5f);
  // Half of the one-second fade has passed, so the volume is half of 0.4.
  EXPECT_NEAR(vol(ac), 0.2f, 0.02f);
  EXPECT_EQ(ac->m_fade_state, audio_controller::c_fading_in);
  // 25 steps and now 26 make 1.02 s, just past the end of the fade, so rounding at exactly one
  // second does not matter.
  step_seconds(0.52f);
  EXPECT_EQ(ac->m_fade_state, audio_controller::c_steady);
  EXPECT_FLOAT_EQ(vol(ac), 0.4f);
}

TEST_F(faded_audio, zero_fades_still_take_a_hundredth_in_and_a_twentieth_out) {
  auto* ac = controller("sfx", 5.0f);
  ac->play(0.0f);
  // The minimum of 0.01 s is shorter than one step of 0.02 s, so the fade is over after a single
  // step.
  EXPECT_FLOAT_EQ(ac->m_fade_target_time, 0.01f);
  w.step();
  EXPECT_EQ(ac->m_fade_state, audio_controller::c_steady);
  EXPECT_FLOAT_EQ(vol(ac), 1.0f);

  ac->stop(0.0f);
  EXPECT_FLOAT_EQ(ac->m_fade_target_time, 0.05f);
  w.step();
  w.step();
  EXPECT_TRUE(ac->m_audio->is_playing());  // 0.04 s into the fade-out
  EXPECT_GT(vol(ac), 0.0f);
  // The third step reaches 0.06 s, past the 0.05 s of the fade.
  w.step();
  EXPECT_FALSE(ac->m_audio->is_playing());
  EXPECT_FALSE(ac->m_is_playing);
  EXPECT_EQ(ac->m_fade_state, audio_controller::c_steady);
}

TEST_F(faded_audio, play_during_a_fade_out_is_ignored_and_the_sound_ends) {
  auto* ac = controller("sfx", 5.0f);
  ac->play(0.0f);
  w.step();
  ac->stop(0.2f);
  w.step();
  // This play is dropped, not queued: the fade-out runs on and the sound stays stopped afterwards.
  ac->play(0.0f);
  EXPECT_EQ(ac->m_fade_state, audio_controller::c_fading_out);
  step_seconds(0.2f);
  EXPECT_FALSE(ac->m_audio->is_playing());
  EXPECT_FALSE(ac->m_is_playing);
  // Once it has ended a new play starts it again.
  ac->play(0.0f);
  EXPECT_TRUE(ac->m_audio->is_playing());
}

TEST_F(faded_audio, a_second_play_while_playing_does_not_restart) {
  auto* ac = controller("sfx", 5.0f);
  ac->play(0.0f);
  w.step();
  // Moves the clip well away from its beginning; otherwise a restart would not show in the
  // position.
  mix(1.0f);
  const float start = ac->m_start_time;
  const float position = ac->m_audio->time();
  ASSERT_GT(position, 0.5f);
  w.step();
  ac->play(2.0f);
  EXPECT_EQ(ac->m_start_time, start);
  EXPECT_EQ(ac->m_fade_state, audio_controller::c_steady);
  EXPECT_GE(ac->m_audio->time(), position);
}

TEST_F(faded_audio, clips_over_a_minute_are_looping_music) {
  game_options::s_music_volume = 3;
  game_options::s_sound_volume = 7;
  // 61 and 59 seconds lie on either side of the limit. The length alone makes a clip music and so
  // picks the option: 3 of 10 gives 0.3, 7 of 10 gives 0.7.
  auto* music = controller("music", 61.0f);
  auto* sound = controller("sound", 59.0f);
  EXPECT_TRUE(music->m_is_music);
  EXPECT_TRUE(music->m_audio->loop());
  EXPECT_EQ(music->m_audio->m_priority, 128);
  EXPECT_EQ(music->m_audio->m_doppler_level, 0.0f);
  EXPECT_FLOAT_EQ(music->get_volume(), 0.3f);
  EXPECT_FALSE(sound->m_is_music);
  EXPECT_FALSE(sound->m_audio->loop());
  EXPECT_FLOAT_EQ(sound->get_volume(), 0.7f);
}

TEST_F(faded_audio, a_sound_that_ends_by_itself_is_no_longer_playing) {
  auto* ac = controller("blip", 0.1f);
  ac->play(0.0f);
  w.step();
  EXPECT_TRUE(ac->m_is_playing);
  mix(0.3f);
  // The mixing has run past the end of the 0.1 s clip, but m_is_playing is cleared only when the
  // controller is stepped.
  w.step();
  EXPECT_FALSE(ac->m_is_playing);
}

TEST_F(faded_audio, an_option_change_counts_at_once_in_a_fade_and_only_on_refresh_when_steady) {
  auto* ac = controller("sfx", 5.0f);
  ac->play(1.0f);
  step_seconds(0.5f);
  game_options::s_sound_volume = 2;
  w.step();
  // After 26 steps the fade is 0.52 done and already heads for the new target 0.2, giving 0.104.
  // With the old option it would be at 0.52.
  EXPECT_NEAR(vol(ac), 0.2f * 0.52f, 0.01f);
  step_seconds(0.6f);
  EXPECT_FLOAT_EQ(vol(ac), 0.2f);
  game_options::s_sound_volume = 10;
  w.step();
  EXPECT_FLOAT_EQ(vol(ac), 0.2f);
  ac->refresh_volume();
  EXPECT_FLOAT_EQ(vol(ac), 1.0f);
}

}  // namespace
