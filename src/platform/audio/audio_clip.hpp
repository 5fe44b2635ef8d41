#pragma once
// A sound: 16-bit samples (mono or stereo) read from a WAV file, loaded by resource path
// ("sounds/laser_beam") from the asset folders and cached while a loaded scene may use it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/field_io.hpp"

namespace engine {

class audio_clip {
 public:
  // nullptr when no such file exists; a file that exists but cannot be read is a data error
  // naming its path.
  static audio_clip* load(const std::string& path);
  // As load, and a missing file is a data error naming the path too.
  static audio_clip* load_required(const std::string& path);
  // Reads a WAV file (8- or 16-bit PCM and what SDL converts, mono or stereo; more channels are
  // mixed down to two). Not cached. A missing or unreadable file is a data error naming it.
  static std::unique_ptr<audio_clip> read_wav(const std::filesystem::path& file, std::string name);
  // A clip from samples in -1..1, interleaved when stereo.
  static std::unique_ptr<audio_clip> from_samples(std::string name, const std::vector<float>& samples,
                                                  int channels, int frequency);

  // Frees the cached clips that no loaded scene asked for, that no audio source holds and that
  // no voice plays (after every scene load): a clip remembers the scenes that were active when
  // it was asked for. Returns how many went.
  static int release_unused();
  // The samples the cache holds, bytes.
  static std::size_t cached_bytes();

  ~audio_clip();
  audio_clip(const audio_clip&) = delete;
  audio_clip& operator=(const audio_clip&) = delete;

  const std::string& name() const { return m_name; }
  float length() const;  // seconds
  int channels() const { return m_channels; }
  int frequency() const { return m_frequency; }
  int frames() const;  // samples per channel

  // The OpenAL buffer on the open device, uploaded on first use (0 without a device).
  unsigned int buffer() const;

 private:
  audio_clip() = default;
  std::string m_name;
  std::vector<std::int16_t> m_samples;
  int m_channels = 1;
  int m_frequency = 44100;
  mutable unsigned int m_buffer = 0;
  mutable std::uint64_t m_buffer_generation = 0;
  std::vector<std::string> m_scenes;  // active when the cache handed it out
};

// Scene fields name a clip by resource path ("sounds/x", or just "x"); null leaves it empty.
template <> struct field_io<audio_clip*> {
  static void read(const json& j, audio_clip*& v, const load_context& c);
};

}  // namespace engine
