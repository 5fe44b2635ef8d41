/*
 * Makes sine tones and writes float samples as PCM wave files, header first and then the data.
 */
#include "wav_writer.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace test {

namespace {
// Writes the lowest byte first, as the format needs: 0x0102 in two bytes becomes 02 01.
void put(std::ofstream& f, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
}  // namespace

void write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int rate, int bits) {
  std::ofstream f(file, std::ios::binary);
  const std::uint32_t bytes_per_sample = static_cast<std::uint32_t>(bits / 8);
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size()) * bytes_per_sample;
  f.write("RIFF", 4);
  // The size leaves out the first 8 bytes of the file, so 36 of the 44 header bytes count.
  put(f, 36 + data, 4);
  f.write("WAVEfmt ", 8);
  put(f, 16, 4);
  put(f, 1, 2);  // PCM
  put(f, static_cast<std::uint32_t>(channels), 2);
  put(f, static_cast<std::uint32_t>(rate), 4);
  put(f, static_cast<std::uint32_t>(rate * channels) * bytes_per_sample, 4);
  put(f, static_cast<std::uint32_t>(channels) * bytes_per_sample, 2);
  put(f, static_cast<std::uint32_t>(bits), 2);
  f.write("data", 4);
  put(f, data, 4);
  for (float s : samples) {
    if (bits == 8) {
      // 8-bit samples are unsigned around 128: -1 becomes 1 and 1 becomes 255.
      put(f, static_cast<std::uint32_t>(std::lround(128.0f + 127.0f * s)), 1);
    } else {
      // 16-bit samples are signed: -0.5 rounds to -16384 and is stored as 0xC000.
      put(f, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(32767.0f * s)))), 2);
    }
  }
}

std::vector<float> sine(float frequency, float seconds, int channels, int rate, float amplitude) {
  const int frames = static_cast<int>(seconds * static_cast<float>(rate));
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(frames * channels));
  for (int i = 0; i < frames; ++i) {
    const float v = amplitude * std::sin(6.2831853f * frequency * static_cast<float>(i) / static_cast<float>(rate));
    // Channels are interleaved and carry the same value.
    for (int c = 0; c < channels; ++c) out.push_back(v);
  }
  return out;
}

}  // namespace test
