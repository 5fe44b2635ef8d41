#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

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
  const auto path = folder.tone(test::sound_folder::unique(c.name), 440.0f, c.seconds, c.channels, c.bits, c.rate);
  audio_clip* clip = audio_clip::load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->frequency(), c.rate);
  EXPECT_NEAR(clip->length(), c.seconds, 1.0f / static_cast<float>(c.rate));
  EXPECT_EQ(clip->name(), path);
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
  std::ofstream(folder.file(name)) << "this is not a wave file at all";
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
    EXPECT_NE(what.find("m_clip"), std::string::npos) << what;
  }
}

}  // namespace
