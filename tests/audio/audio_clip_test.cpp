/*
 * Checks how sound clips are loaded, cached, named by scene fields and released. Each test writes
 * its own wave files into a temporary folder that is searched before the game's assets, then asks
 * for them by resource path. Clips stay cached across tests, so files get names unique to the run,
 * and the release test first empties the cache of unused clips. Failure tests look for the path or
 * file in the error text as well as for the error type.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/world.hpp"
#include "sound_folder.hpp"

using engine::audio_clip;

namespace {

struct format_case {
  const char* name;
  int channels;
  int bits;
  int rate;
  float seconds;
};

class clip_formats : public ::testing::TestWithParam<format_case> {};

TEST_P(clip_formats, load_with_their_length_and_channels) {
  const auto& c = GetParam();
  test::sound_folder folder;
  // A reused name could return a cached clip of another format instead of the file just written.
  const auto path = folder.tone(test::sound_folder::unique(c.name), 440.0f, c.seconds, c.channels, c.bits, c.rate);
  audio_clip* clip = audio_clip::load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->frequency(), c.rate);
  // The tolerance is one sample frame, for example 1/8000 s for the 8000 Hz case.
  EXPECT_NEAR(clip->length(), c.seconds, 1.0f / static_cast<float>(c.rate));
  EXPECT_EQ(clip->name(), path);
  // A second load returns the same pointer, so callers asking for one path share one clip.
  EXPECT_EQ(audio_clip::load(path), clip) << "cached";
}

INSTANTIATE_TEST_SUITE_P(wav, clip_formats,
                         ::testing::Values(format_case{"mono16", 1, 16, 44100, 0.5f},
                                           format_case{"stereo16", 2, 16, 22050, 0.25f},
                                           format_case{"mono8", 1, 8, 11025, 1.0f},
                                           format_case{"stereo8", 2, 8, 8000, 61.0f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(audio_clip_load, a_missing_clip_is_null_or_a_data_error_naming_the_path) {
  test::sound_folder folder;
  // Plain load reports an absent file by returning null, so callers have to check; load_required
  // throws instead.
  EXPECT_EQ(audio_clip::load("sounds/no_such_clip"), nullptr);
  try {
    audio_clip::load_required("sounds/no_such_clip");
    FAIL() << "no error";
  } catch (const engine::data_error& e) {
    EXPECT_NE(std::string(e.what()).find("sounds/no_such_clip"), std::string::npos) << e.what();
  }
}

TEST(audio_clip_load, an_unreadable_clip_is_a_data_error_naming_the_file) {
  test::sound_folder folder;
  const auto name = test::sound_folder::unique("garbage");
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before it is loaded.
  std::ofstream(folder.file(name)) << "this is not a wave file at all";
  // A file that exists but cannot be decoded throws from both functions: null from load means
  // absent, not damaged.
  for (auto* fn : {&audio_clip::load, &audio_clip::load_required}) {
    try {
      fn("sounds/" + name);
      FAIL() << "no error";
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find(folder.file(name).string()), std::string::npos) << e.what();
    }
  }
}

TEST(audio_clip_load, scene_fields_name_clips_by_path) {
  test::sound_folder folder;
  const auto name = test::sound_folder::unique("field");
  folder.tone(name, 440.0f, 0.1f);
  engine::headless_world w;
  w.load_scene_json({{"objects",
                      {{{"name", "speaker"},
                        {"components",
                         {{{"type", "audio_source"},
                           {"m_clip", name},
                           {"m_play_on_awake", false},
                           {"m_rolloff", "linear"},
                           {"m_spatial_blend", 1.0}}}}}}}});
  auto* src = engine::world::instance().find("/speaker")->get_component<engine::audio_source>();
  ASSERT_NE(src->clip(), nullptr);
  // The field held the bare name; the clip's own name has the sounds/ folder in front. Other tests
  // here give the full path, which works too.
  EXPECT_EQ(src->clip()->name(), "sounds/" + name);
  EXPECT_EQ(src->m_rolloff, engine::audio_rolloff::linear);
}

TEST(audio_clip_load, a_scene_naming_a_missing_clip_is_a_data_error) {
  test::sound_folder folder;
  engine::headless_world w;
  nlohmann::json doc = {{"objects",
                         {{{"name", "speaker"},
                           {"components", {{{"type", "audio_source"}, {"m_clip", "sounds/not_there"}}}}}}}};
  try {
    w.load_scene_json(doc, "speaker_scene");
    FAIL() << "no error";
  } catch (const engine::data_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("sounds/not_there"), std::string::npos) << what;
    // Naming the field as well tells the scene's editor which entry to correct.
    EXPECT_NE(what.find("m_clip"), std::string::npos) << what;
  }
}

// Four clips of equal size cover the four ways to be held: by a scene's component, by a load made
// while a scene was active, by loads under two scenes, and by a source on an object that outlives
// its scene. A clip may go only when none of these remains.
TEST(audio_clip_release, a_clip_goes_with_the_last_scene_that_asked_for_it_unless_a_source_still_holds_it) {
  test::sound_folder folder;
  const auto held_by_scene = folder.tone(test::sound_folder::unique("scene_speaker"), 440.0f, 0.2f);
  const auto asked_at_run = folder.tone(test::sound_folder::unique("one_off"), 330.0f, 0.2f);
  const auto shared = folder.tone(test::sound_folder::unique("shared"), 220.0f, 0.2f);
  const auto kept_alive = folder.tone(test::sound_folder::unique("kept_alive"), 550.0f, 0.2f);
  engine::headless_world w;
  // Leftovers would otherwise be counted in the release totals below.
  audio_clip::release_unused();  // what earlier tests left
  auto& world = engine::world::instance();
  auto& first = w.load_scene_json(
      {{"objects", {{{"name", "speaker"}, {"components", {{{"type", "audio_source"}, {"m_clip", held_by_scene}}}}}}}},
      "first_scene");
  auto& second = w.load_scene_json({{"objects", nlohmann::json::array()}}, "second_scene");
  // Loading the second scene leaves the first one active, so the loads that follow are put down to
  // the first.
  ASSERT_EQ(world.active_scene(), &first);
  audio_clip::load(asked_at_run);
  audio_clip* both = audio_clip::load(shared);
  auto& keeper = w.create("keeper");
  keeper.add_component<engine::audio_source>()->set_clip(audio_clip::load(kept_alive));
  // Keeps this object, and with it the source holding the clip, through the unloading of the first
  // scene.
  world.dont_destroy_on_load(keeper);
  world.set_active_scene(&second);
  // Asking again with the second scene active adds that scene as a holder, though the clip comes
  // from the cache.
  EXPECT_EQ(audio_clip::load(shared), both);
  const std::size_t before = audio_clip::cached_bytes();

  EXPECT_EQ(audio_clip::release_unused(), 0) << "every clip's scene is still loaded";
  world.unload_scene(first);
  EXPECT_EQ(audio_clip::release_unused(), 2) << "the speaker's clip and the one asked for in the first scene";
  // 0.2 s at 44100 Hz is 8820 mono samples of two bytes, so the two released clips free 2 * 17640
  // = 35280 bytes.
  EXPECT_EQ(audio_clip::cached_bytes(), before - 2 * 8820 * sizeof(std::int16_t));
  EXPECT_EQ(audio_clip::load(shared), both) << "the second scene asked for it too";
  EXPECT_EQ(keeper.get_component<engine::audio_source>()->clip()->name(), kept_alive) << "a source holds it";
  EXPECT_EQ(audio_clip::release_unused(), 0);
}

}  // namespace
