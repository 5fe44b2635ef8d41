#pragma once
// A headless world whose audio goes to a loopback device, with a listener at the origin facing
// +z, tones in a temporary sound folder, and measures of the mixed output.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/headless_world.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "sound_folder.hpp"

namespace test {

class loopback_scene : public ::testing::Test {
 protected:
  loopback_scene();
  ~loopback_scene() override;

  engine::audio_clip* tone(float frequency, float seconds, int channels = 1);
  // A source on its own object, clip set, not yet playing.
  engine::audio_source& source(engine::audio_clip* clip, engine::vec3 position = engine::vec3(0.0f),
                               float spatial_blend = 0.0f);
  // The next frames of the mix, interleaved stereo.
  std::vector<float> render(float seconds);

  sound_folder folder;
  std::unique_ptr<engine::headless_world> w;
  engine::scene_object* listener = nullptr;
};

// Root mean square of one channel (0 left, 1 right).
float rms(const std::vector<float>& stereo, int channel);
// Sign changes of one channel per second.
float crossings_per_second(const std::vector<float>& stereo, int channel, int rate);

}  // namespace test
