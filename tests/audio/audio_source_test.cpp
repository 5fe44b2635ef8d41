/*
 * Plays generated tones through a loopback device and measures the mixed output, so the tests
 * judge what would be heard as well as what the source reports. A test makes a source, starts it,
 * renders a stretch of the mix and takes the level or the sign changes of a channel. Rendering
 * moves the sound on, while stepping the world passes on changes such as a moved object. After a
 * change, a short stretch is usually rendered and dropped first, so that the transition is not
 * part of the measurement.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "loopback_scene.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/scene/world.hpp"

using engine::vec3;
using test::crossings_per_second;
using test::rms;

namespace {

class audio_source_test : public test::loopback_scene {};

TEST_F(audio_source_test, a_playing_source_is_heard_and_a_stopped_one_is_not) {
  auto& s = source(tone(440.0f, 1.0f));
  EXPECT_LT(rms(render(0.05f), 0), 1e-6f) << "nothing plays yet";
  s.play();
  EXPECT_TRUE(s.is_playing());
  auto mix = render(0.2f);
  EXPECT_GT(rms(mix, 0), 0.1f);
  EXPECT_GT(rms(mix, 1), 0.1f);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  // Without dropping this stretch, the tail of the fade would count as sound in the silence check.
  render(0.02f);  // the stop's short fade
  EXPECT_LT(rms(render(0.1f), 0), 1e-6f);
}

struct level_case {
  const char* name;
  float volume;
  bool mute;
  // A ratio rather than an absolute level keeps the cases independent of the tone's amplitude.
  float expect_ratio;  // of the output level at volume 1
};

class volumes : public test::loopback_scene, public ::testing::WithParamInterface<level_case> {};

TEST_P(volumes, scale_the_output) {
  auto& s = source(tone(440.0f, 2.0f));
  // Looping rules out that the clip's end is taken for a drop in volume.
  s.m_loop = true;
  s.play();
  render(0.1f);
  const float full = rms(render(0.3f), 0);
  s.set_volume(GetParam().volume);
  s.set_mute(GetParam().mute);
  // Lets the new volume settle before the level is measured.
  render(0.1f);
  const float level = rms(render(0.3f), 0);
  EXPECT_NEAR(level / full, GetParam().expect_ratio, 0.02f);
}

// Volumes above 1 are limited: 3.0 sounds the same as 1.0. Muting silences the source even at full
// volume.
INSTANTIATE_TEST_SUITE_P(levels, volumes,
                         ::testing::Values(level_case{"half", 0.5f, false, 0.5f},
                                           level_case{"quarter", 0.25f, false, 0.25f},
                                           level_case{"silent", 0.0f, false, 0.0f},
                                           level_case{"muted", 1.0f, true, 0.0f},
                                           level_case{"above_one_is_one", 3.0f, false, 1.0f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(audio_source_test, pitch_scales_the_frequency) {
  auto& s = source(tone(440.0f, 3.0f));
  s.play();
  render(0.05f);
  const float base = crossings_per_second(render(0.5f), 0, engine::audio::sample_rate());
  // A sine changes sign twice per cycle, so 440 Hz gives 880 crossings per second.
  EXPECT_NEAR(base, 880.0f, 20.0f);
  s.set_pitch(2.0f);
  render(0.05f);
  const float doubled = crossings_per_second(render(0.5f), 0, engine::audio::sample_rate());
  EXPECT_NEAR(doubled / base, 2.0f, 0.03f);
}

TEST_F(audio_source_test, a_one_shot_ends_at_its_end_and_a_loop_goes_on) {
  auto* short_clip = tone(660.0f, 0.2f);
  // This source has no clip of its own; play_one_shot brings the clip with it.
  auto& once = source(nullptr);
  auto& looping = source(tone(440.0f, 0.2f));
  looping.set_loop(true);
  once.play_one_shot(short_clip, 0.8f);
  looping.play();
  EXPECT_TRUE(once.is_playing());
  // 0.3 s is longer than both 0.2 s clips: the one-shot has run out, while the loop has started
  // over.
  render(0.3f);
  EXPECT_FALSE(once.is_playing());
  EXPECT_TRUE(looping.is_playing());
  render(0.4f);
  EXPECT_TRUE(looping.is_playing());
  EXPECT_GT(rms(render(0.2f), 0), 0.1f);
  looping.stop();
  // The busy count is read after a world step, which gives the device the chance to take finished
  // voices back.
  w->step();
  EXPECT_EQ(engine::audio_device::instance().busy_voices(), 0) << "finished voices go back to the pool";
}

TEST_F(audio_source_test, play_on_awake_plays_when_the_object_is_enabled) {
  auto* clip = tone(440.0f, 1.0f);
  auto& o = w->create("awake_speaker");
  // Inactive before the component is added, so the clip can be set before the source first becomes
  // enabled. Play on awake is the default here, and playing starts within set_active, with no step
  // needed.
  o.set_active(false);
  auto* s = o.add_component<engine::audio_source>();
  s->set_clip(clip);
  EXPECT_FALSE(s->is_playing());
  o.set_active(true);
  EXPECT_TRUE(s->is_playing());
  o.set_active(false);
  EXPECT_FALSE(s->is_playing()) << "a deactivated source stops";
}

struct pan_case {
  const char* name;
  vec3 position;
  float blend;
  float listener_yaw;  // degrees about +y
  int louder;          // -1 left, 0 centred, 1 right
};

class panning : public test::loopback_scene, public ::testing::WithParamInterface<pan_case> {};

TEST_P(panning, sources_sound_from_where_they_are_around_the_listener) {
  const auto& c = GetParam();
  listener->transform().set_rotation(engine::math::euler(0.0f, c.listener_yaw, 0.0f));
  auto& s = source(tone(440.0f, 1.0f), c.position, c.blend);
  // The sources lie 3 units away, inside this distance, so a difference between the channels comes
  // from direction alone.
  s.m_min_distance = 5.0f;  // no distance fade in reach
  s.play();
  render(0.05f);
  auto mix = render(0.3f);
  const float left = rms(mix, 0), right = rms(mix, 1);
  // Guards the ratios below: with silence, left / right would be 0 / 0, and the failure would not
  // say why.
  ASSERT_GT(left + right, 0.05f);
  if (c.louder == 0) {
    EXPECT_NEAR(left / right, 1.0f, 0.01f);
  } else if (c.louder > 0) {
    EXPECT_GT(right, 2.0f * left);
  } else {
    EXPECT_GT(left, 2.0f * right);
  }
}

// Positive yaw turns the listener from +z towards +x. A source at +x is therefore straight ahead
// after 90 degrees and on the left after 180. With blend 0 the position has no effect on the
// balance.
INSTANTIATE_TEST_SUITE_P(places, panning,
                         ::testing::Values(pan_case{"flat_source_is_centred_wherever_it_is", {3, 0, 0}, 0.0f, 0.0f, 0},
                                           pan_case{"right_of_the_listener", {3, 0, 0}, 1.0f, 0.0f, 1},
                                           pan_case{"left_of_the_listener", {-3, 0, 0}, 1.0f, 0.0f, -1},
                                           pan_case{"straight_ahead_is_centred", {0, 0, 3}, 1.0f, 0.0f, 0},
                                           pan_case{"listener_turned_round", {3, 0, 0}, 1.0f, 180.0f, -1},
                                           pan_case{"listener_turned_right_faces_it", {3, 0, 0}, 1.0f, 90.0f, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(audio_source_test, the_source_follows_its_object_each_frame) {
  auto& s = source(tone(440.0f, 2.0f), {3, 0, 0}, 1.0f);
  s.m_min_distance = 5.0f;
  s.play();
  render(0.05f);
  auto before = render(0.2f);
  EXPECT_GT(rms(before, 1), 2.0f * rms(before, 0));
  s.transform().set_position({-3, 0, 0});
  // The voice takes its object's new position during a step; rendering follows so that the mix can
  // show it.
  w->step();
  render(0.05f);
  auto after = render(0.2f);
  EXPECT_GT(rms(after, 0), 2.0f * rms(after, 1));
}

struct distance_case {
  const char* name;
  engine::audio_rolloff rolloff;
  float distance;
  float expect_ratio;  // to the level at distance 1
};

class distances : public test::loopback_scene, public ::testing::WithParamInterface<distance_case> {};

TEST_P(distances, fade_3d_sources_by_the_rolloff) {
  const auto& c = GetParam();
  auto& s = source(tone(440.0f, 2.0f), {0, 0, 1}, 1.0f);
  // The reference level is measured at distance 1, equal to the minimum distance, where nothing is
  // lost yet. The source stays straight ahead, so panning does not change and one channel is
  // enough.
  s.m_min_distance = 1.0f;
  s.m_max_distance = 9.0f;
  s.m_rolloff = c.rolloff;
  s.play();
  render(0.05f);
  const float near_level = rms(render(0.2f), 0);
  s.transform().set_position({0, 0, c.distance});
  w->step();
  render(0.05f);
  EXPECT_NEAR(rms(render(0.2f), 0) / near_level, c.expect_ratio, 0.02f);
}

// Logarithmic is minimum over distance, so 1/2 at 2 and 1/4 at 4, and it stops falling at the
// maximum: at 30 it is still 1/9. Linear runs from 1 at the minimum to 0 at the maximum, so
// distance 5 gives (9 - 5) / (9 - 1) = 0.5.
INSTANTIATE_TEST_SUITE_P(rolloffs, distances,
                         ::testing::Values(distance_case{"log_at_twice", engine::audio_rolloff::logarithmic, 2.0f, 0.5f},
                                           distance_case{"log_at_four", engine::audio_rolloff::logarithmic, 4.0f, 0.25f},
                                           distance_case{"log_holds_past_max", engine::audio_rolloff::logarithmic, 30.0f, 1.0f / 9.0f},
                                           distance_case{"linear_half_way", engine::audio_rolloff::linear, 5.0f, 0.5f},
                                           distance_case{"linear_silent_at_max", engine::audio_rolloff::linear, 9.0f, 0.0f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(audio_source_test, time_can_be_set_before_and_while_playing) {
  auto& s = source(tone(440.0f, 1.0f));
  EXPECT_FLOAT_EQ(s.clip_length(), 1.0f);
  // A time set while stopped is kept as the starting point for the next play.
  s.set_time(0.5f);
  s.play();
  EXPECT_NEAR(s.time(), 0.5f, 0.01f);
  render(0.25f);
  EXPECT_NEAR(s.time(), 0.75f, 0.02f);
  s.set_time(0.1f);
  // Playback goes on from the place just set: 0.1 + 0.1 = 0.2 s. Stopping then takes the time back
  // to 0, unlike pausing.
  render(0.1f);
  EXPECT_NEAR(s.time(), 0.2f, 0.02f);
  s.stop();
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(audio_source_test, pause_holds_the_place_and_unpause_goes_on) {
  auto& s = source(tone(440.0f, 1.0f));
  s.play();
  render(0.3f);
  s.pause();
  // A paused source does not count as playing, so code that waits for is_playing to turn false
  // must also check is_paused.
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(s.is_paused());
  const float at = s.time();
  render(0.02f);
  EXPECT_LT(rms(render(0.2f), 0), 1e-6f);
  // 0.22 s of output has been rendered since the pause, yet the place has not moved.
  EXPECT_NEAR(s.time(), at, 1e-3f);
  s.unpause();
  EXPECT_TRUE(s.is_playing());
  EXPECT_GT(rms(render(0.1f), 0), 0.1f);
}

TEST_F(audio_source_test, a_busy_pool_gives_way_to_more_important_sources_only) {
  // Long enough that none of the voices ends by itself during the test.
  auto* clip = tone(440.0f, 5.0f);
  std::vector<engine::audio_source*> many;
  for (int i = 0; i < engine::audio_device::max_voices; ++i) {
    auto& s = source(clip);
    // Lower numbers are more important: 250 is refused by a pool full of 200s, and 0 gets in.
    s.set_priority(200);
    s.play();
    many.push_back(&s);
  }
  auto& unimportant = source(clip);
  unimportant.set_priority(250);
  // When no voice can be had, play simply leaves the source not playing, so a caller that cares
  // has to check is_playing.
  unimportant.play();
  EXPECT_FALSE(unimportant.is_playing()) << "every voice is more important";
  auto& important = source(clip);
  important.set_priority(0);
  important.play();
  EXPECT_TRUE(important.is_playing());
  // All the pool's sources have equal priority, so the order of starting decides, and only the
  // voice needed is taken.
  EXPECT_FALSE(many.front()->is_playing()) << "the oldest of the least important gave way";
  EXPECT_TRUE(many.back()->is_playing());
}

TEST_F(audio_source_test, a_scene_source_with_play_on_awake_plays_after_loading) {
  auto path = folder.tone(test::sound_folder::unique("scene_loop"), 440.0f, 0.2f);
  // The entry leaves out m_play_on_awake, so the default has to start it.
  w->load_scene_json({{"objects",
                       {{{"name", "radio"},
                         {"components", {{{"type", "audio_source"}, {"m_clip", path}, {"m_loop", true}}}}}}}});
  auto* s = engine::world::instance().find("/radio")->get_component<engine::audio_source>();
  w->step();
  EXPECT_TRUE(s->is_playing());
  // More than twice the 0.2 s clip, so only a loop can still be playing.
  render(0.5f);
  EXPECT_TRUE(s->is_playing());
}

}  // namespace
