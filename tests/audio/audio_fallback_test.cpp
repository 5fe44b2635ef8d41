/*
 * Checks that the game runs on without audible output, both when a device fails to open and when
 * OpenAL uses its null driver. Each test captures the log before it creates the world, so messages
 * from opening the device are counted. The failed device must log one line, the null driver none.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/headless_world.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "sound_folder.hpp"

namespace {

// Counts places where the text occurs, not lines, so a line with two matches counts twice.
int lines_with(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(audio_fallback, a_device_that_does_not_open_leaves_the_game_silent_with_one_line) {
  test::sound_folder folder;
  auto path = folder.tone(test::sound_folder::unique("fallback"), 440.0f, 0.1f);
  engine::log::capture log;
  engine::audio::use_device("pellimor test device that is not there");
  {
    // The inner scope ends the world before the device name is set back and the log is counted,
    // which includes anything logged at shutdown.
    engine::headless_world w;
    EXPECT_TRUE(engine::audio::is_silent());
    auto& o = w.create("speaker");
    auto* s = o.add_component<engine::audio_source>();
    s->set_clip(engine::audio_clip::load(path));
    s->play();
    s->play_one_shot(s->clip(), 0.5f);
    w.step(10);
    s->stop();
    EXPECT_FALSE(s->is_playing());
  }
  engine::audio::use_device("");
  EXPECT_EQ(lines_with(log.text(), "audio:"), 1) << log.text();
  EXPECT_NE(log.text().find("running silent"), std::string::npos) << log.text();
}

TEST(audio_fallback, the_null_driver_opens_quietly) {
  // The test environment asks OpenAL for its null driver only.
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (!drivers || std::string(drivers) != "null") GTEST_SKIP() << "needs ALSOFT_DRIVERS=null";
  test::sound_folder folder;
  auto path = folder.tone(test::sound_folder::unique("null_driver"), 440.0f, 2.0f);
  engine::log::capture log;
  engine::headless_world w;
  EXPECT_TRUE(engine::audio::is_silent());
  auto* s = w.create("speaker").add_component<engine::audio_source>();
  s->set_clip(engine::audio_clip::load(path));
  s->play();
  // Silent here only means that nobody hears it: voices still play, unlike with the failed device.
  EXPECT_TRUE(s->is_playing()) << "the null driver mixes as a real device would";
  w.step(3);
  EXPECT_EQ(lines_with(log.text(), "audio:"), 0) << log.text();
}

}  // namespace
