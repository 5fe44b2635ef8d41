#pragma once
// The audio output as a whole: the tests' loopback, master volume, and what is open.
#include <string>
#include <vector>

namespace engine::audio {

// Tests: the next output opened is a loopback device at this sample rate; an output already
// open is reopened as one (what plays stops).
void use_loopback(bool value, int sample_rate = 48000);
// Mixes the given number of frames and returns them as interleaved stereo floats. Source and
// listener poses are brought up to date first. Empty unless the loopback is open.
std::vector<float> loopback_render(int frames);
int sample_rate();
// The next output opened uses this device (empty: the system default).
void use_device(const std::string& name);
// True when nothing can be heard: OpenAL's null output, the silent fallback, or no audio at all.
bool is_silent();
void set_master_volume(float v);
float master_volume();

}  // namespace engine::audio
