#pragma once
// A headless world with the audio mixed only when a test asks (loopback), and clips made in
// memory: long ones for music, short ones that end by themselves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/audio_controller.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "settings/game_options.hpp"

namespace test {

class audio_scene : public ::testing::Test {
 protected:
  static constexpr int k_rate = 8000;
  engine::headless_world w{{.frame_time = 0.02}};

  audio_scene() { engine::audio::use_loopback(true, k_rate); }
  void SetUp() override {
    pellimor::game_options::s_music_volume = 10;
    pellimor::game_options::s_sound_volume = 10;
  }

  engine::audio_clip* clip(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * k_rate), 0.25f);
    m_clips.push_back(engine::audio_clip::from_samples("test_clip", samples, 1, k_rate));
    return m_clips.back().get();
  }
  // A source with its scene loudness and clip, and the controller beside it.
  pellimor::audio_controller* controller(const std::string& name, float seconds, float volume = 1.0f) {
    auto& o = w.create(name);
    auto* src = o.add_component<engine::audio_source>();
    src->m_play_on_awake = false;
    src->set_clip(clip(seconds));
    src->set_volume(volume);
    return o.add_component<pellimor::audio_controller>();
  }
  // Lets the mixer play on for a while (sources only advance when mixed).
  void mix(float seconds) { engine::audio::loopback_render(static_cast<int>(seconds * k_rate)); }
  void step_seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) w.step();
  }

 private:
  std::vector<std::unique_ptr<engine::audio_clip>> m_clips;
};

}  // namespace test
