#pragma once
// The OpenAL output of the run and its pool of voices. Opens the named or default device; when
// none opens the game runs silent (one line in the log). Tests ask for a loopback device instead
// and pull the mixed samples themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

class audio_listener;
class audio_source;

class audio_device {
 public:
  enum class output {
    closed,
    device,    // a real output (or OpenAL's own null output when the drivers say so)
    silent,    // no device opened: mixed into nothing at the pace of the game
    loopback,  // mixed only when a test renders
    none,      // OpenAL unusable: sources do nothing
  };
  static constexpr int max_voices = 32;

  static audio_device& instance();
  audio_device(const audio_device&) = delete;
  audio_device& operator=(const audio_device&) = delete;

  // Closes any open output first; what is playing stops.
  void open();
  void open_if_closed() {
    if (m_output == output::closed) open();
  }
  void close();
  output kind() const { return m_output; }
  bool has_mixer() const { return m_output == output::device || m_output == output::silent || m_output == output::loopback; }
  // Changes with every open, so clips and sources know their OpenAL names are stale.
  std::uint64_t generation() const { return m_generation; }
  int sample_rate() const { return m_rate; }
  const std::string& device_name() const { return m_device_name; }
  // Nothing reaches a speaker: OpenAL's null driver, the silent fallback, or no audio at all.
  bool is_silent() const;

  // Settings taken at the next open.
  void request_loopback(bool value, int sample_rate = 48000);
  bool loopback_requested() const { return m_want_loopback; }
  void request_device(std::string name) { m_want_device = std::move(name); }

  // Interleaved stereo floats; loopback and silent outputs only (else empty).
  std::vector<float> render(int frames);
  void set_master_volume(float v);
  float master_volume() const { return m_master; }

  // Voices: OpenAL sources lent to audio sources, the least important taken back when all are busy.
  int acquire(audio_source* owner, int priority);
  void release(int voice_index);
  unsigned int al_source(int voice_index) const;
  void set_priority(int voice_index, int priority);
  int busy_voices() const;

  // Buffers made on this output, deleted when it closes.
  void track_buffer(unsigned int buffer) { m_buffers.push_back(buffer); }
  // Whether a voice has the buffer attached; and deleting one early (its voices stopped first).
  bool buffer_in_use(unsigned int buffer) const;
  void delete_buffer(unsigned int buffer);

  // Components that follow their objects every frame.
  void add(audio_source* s);
  void remove(audio_source* s);
  void add(audio_listener* l);
  void remove(audio_listener* l);
  audio_listener* listener() const { return m_listeners.empty() ? nullptr : m_listeners.front(); }
  // Listener and source poses, finished voices; the silent output mixes the frame's time.
  void update(float frame_time);

 private:
  audio_device() = default;
  bool open_output(const char* name);
  bool open_loopback(bool silent);
  void make_voices();

  struct voice {
    unsigned int source = 0;
    audio_source* owner = nullptr;
    int priority = 128;
    std::uint64_t serial = 0;
  };

  output m_output = output::closed;
  void* m_device = nullptr;   // ALCdevice
  void* m_context = nullptr;  // ALCcontext
  std::uint64_t m_generation = 0;
  std::uint64_t m_serial = 0;
  int m_rate = 48000;
  bool m_want_loopback = false;
  int m_want_rate = 48000;
  std::string m_want_device;
  std::string m_device_name;
  float m_master = 1.0f;
  double m_silent_debt = 0.0;
  std::vector<voice> m_voices;
  std::vector<unsigned int> m_buffers;
  std::vector<audio_source*> m_sources;
  std::vector<audio_listener*> m_listeners;
  std::vector<float> m_scratch;
  vec3 m_listener_pos{0.0f};
  bool m_has_listener_pos = false;
  bool m_null_driver = false;
};

}  // namespace engine
