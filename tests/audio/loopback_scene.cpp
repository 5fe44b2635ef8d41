/*
 * Sets up and tears down the world for the audio tests and turns its mixed output into numbers.
 * Tests get clips from tone(), pass them to source(), and feed what render() returns to rms() or
 * crossings_per_second().
 */
#include "loopback_scene.hpp"

#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_listener.hpp"

namespace test {

loopback_scene::loopback_scene() {
  // Chosen before the world exists, so that its audio starts on the loopback device.
  engine::audio::use_loopback(true, 48000);
  w = std::make_unique<engine::headless_world>(engine::headless_world::settings{.frame_time = 0.02});
  listener = &w->create("listener");
  listener->add_component<engine::audio_listener>();
}

loopback_scene::~loopback_scene() {
  // Members are destroyed only after this body, so the world is ended by hand while the loopback
  // is still on.
  w.reset();
  engine::audio::use_loopback(false);
}

engine::audio_clip* loopback_scene::tone(float frequency, float seconds, int channels) {
  auto path = folder.tone(sound_folder::unique("tone"), frequency, seconds, channels);
  return engine::audio_clip::load(path);
}

engine::audio_source& loopback_scene::source(engine::audio_clip* clip, engine::vec3 position, float spatial_blend) {
  auto& o = w->create("speaker");
  o.transform().set_position(position);
  auto* s = o.add_component<engine::audio_source>();
  s->m_play_on_awake = false;
  s->set_clip(clip);
  s->set_spatial_blend(spatial_blend);
  return *s;
}

// Converts seconds to whole frames: 0.2 s at 48000 Hz is 9600 frames, or 19200 floats. The world
// is not stepped.
std::vector<float> loopback_scene::render(float seconds) {
  return engine::audio::loopback_render(static_cast<int>(seconds * static_cast<float>(engine::audio::sample_rate())));
}

float rms(const std::vector<float>& stereo, int channel) {
  double sum = 0.0;
  std::size_t n = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2, ++n) sum += stereo[i] * stereo[i];
  // An empty mix counts as silence instead of dividing by zero.
  return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

float crossings_per_second(const std::vector<float>& stereo, int channel, int rate) {
  int crossings = 0;
  std::size_t frames = stereo.size() / 2;
  for (std::size_t i = 1; i < frames; ++i) {
    const float a = stereo[(i - 1) * 2 + static_cast<std::size_t>(channel)];
    const float b = stereo[i * 2 + static_cast<std::size_t>(channel)];
    // Zero counts as positive, so a sample of exactly 0 can't be counted twice.
    if ((a < 0.0f) != (b < 0.0f)) ++crossings;
  }
  return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(frames);
}

}  // namespace test
