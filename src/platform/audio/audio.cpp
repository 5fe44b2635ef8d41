/*
 * Thin front for the single audio_device, adding only the rules for switching to and rendering
 * from the loopback.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/audio_device.hpp"

namespace engine::audio {

void use_loopback(bool value, int sample_rate) {
  auto& d = audio_device::instance();
  d.request_loopback(value, sample_rate);
  // Reopens only when an open output is of the wrong kind; a closed one just keeps the request.
  if (d.kind() != audio_device::output::closed && (d.kind() == audio_device::output::loopback) != value) d.open();
}

std::vector<float> loopback_render(int frames) {
  auto& d = audio_device::instance();
  if (d.kind() != audio_device::output::loopback || frames <= 0) return {};
  // Zero elapsed time refreshes the state without advancing it.
  d.update(0.0f);
  return d.render(frames);
}

int sample_rate() { return audio_device::instance().sample_rate(); }

void use_device(const std::string& name) { audio_device::instance().request_device(name); }

bool is_silent() { return audio_device::instance().is_silent(); }

void set_master_volume(float v) { audio_device::instance().set_master_volume(v); }
float master_volume() { return audio_device::instance().master_volume(); }

}  // namespace engine::audio
