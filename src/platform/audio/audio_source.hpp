#pragma once
// Plays clips at its object's position. 2D sources (spatial blend 0) sound centred at full
// volume; 3D ones (1) pan by where they are around the listener and fade with distance
// (logarithmic like 1 / distance past the minimum distance, or linear to silence at the
// maximum). Playing sources borrow one of a bounded number of OpenAL voices; when all are busy
// the least important (highest priority number) gives way.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {

enum class audio_rolloff { logarithmic = 0, linear = 1 };

class audio_source : public component {
 public:
  audio_clip* m_clip = nullptr;
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  bool m_loop = false;
  bool m_play_on_awake = true;
  float m_spatial_blend = 0.0f;
  float m_min_distance = 1.0f;
  float m_max_distance = 500.0f;
  audio_rolloff m_rolloff = audio_rolloff::logarithmic;
  int m_priority = 128;  // 0 most important .. 256 least
  float m_doppler_level = 1.0f;
  bool m_mute = false;

  ~audio_source() override;

  audio_clip* clip() const { return m_clip; }
  // A different clip stops what is playing.
  void set_clip(audio_clip* c);
  float volume() const { return m_volume; }
  void set_volume(float v);
  float pitch() const { return m_pitch; }
  void set_pitch(float p);
  bool loop() const { return m_loop; }
  void set_loop(bool v);
  void set_spatial_blend(float b) { m_spatial_blend = math::clamp01(b); }
  void set_priority(int p);
  void set_mute(bool m);

  // From the start (or from the time set while stopped); restarts a playing clip.
  void play();
  // Plays a clip once on top of whatever plays, at volume × volume_scale; stop() ends it too.
  void play_one_shot(audio_clip* c, float volume_scale = 1.0f);
  void stop();
  void pause();
  void unpause();
  bool is_playing() const;
  bool is_paused() const { return m_paused; }
  // Playback position of the clip in seconds.
  float time() const;
  void set_time(float seconds);
  float clip_length() const;

  void on_enable() override;
  void on_disable() override;

  // For the device: follow the object and the listener; a voice was taken back or is gone.
  void sync(const vec3& listener_pos, const quat& listener_rot, const vec3& listener_vel, float frame_time);
  void voice_lost(int voice);
  void reclaim_finished();

 private:
  bool voices_current();
  void apply(int voice, float gain_scale, bool main);
  void stop_voice(int voice);
  bool listener_pose(vec3& pos, quat& rot) const;

  int m_voice = -1;
  std::vector<std::pair<int, float>> m_one_shots;  // voice, volume scale
  std::uint64_t m_generation = 0;
  bool m_paused = false;
  float m_start_time = 0.0f;
  // Computed by sync: the pan direction (OpenAL axes), gain and velocity for doppler.
  float m_spatial_gain = 1.0f;
  vec3 m_al_position{0.0f};
  vec3 m_al_velocity{0.0f};
  vec3 m_last_position{0.0f};
  bool m_has_last_position = false;
};

}  // namespace engine
