#pragma once
// Small WAV files for the tests: sine tones as 8- or 16-bit PCM, mono or stereo.
#include <filesystem>
#include <string>
#include <vector>

namespace test {

// Writes samples in -1..1 (interleaved when stereo).
void write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int rate, int bits);
// A tone of the given frequency and amplitude, the same on every channel.
std::vector<float> sine(float frequency, float seconds, int channels, int rate, float amplitude = 0.5f);

}  // namespace test
