#pragma once
// The playing state of one clip on one animation component: its time, speed and blend weight.
#include <string>

#include "platform/anim/animation_clip.hpp"

namespace engine {

class animation;

class animation_state {
 public:
  animation_state(std::string name, const animation_clip& clip)
      : wrap_mode(clip.wrap()), m_name(std::move(name)), m_clip(&clip) {}

  const std::string& name() const { return m_name; }
  const animation_clip& clip() const { return *m_clip; }
  // The clip's nominal length in seconds, whatever the speed.
  float length() const { return m_clip->length(); }
  // Time over length; grows past 1 while a looping clip repeats.
  float normalized_time() const { return length() > 0.0f ? time / length() : 0.0f; }
  void set_normalized_time(float t) { time = t * length(); }
  bool is_playing() const { return enabled; }

  float speed = 1.0f;
  float time = 0.0f;  // seconds since the clip started, before wrapping
  float weight = 0.0f;
  bool enabled = false;
  animation_wrap wrap_mode;

 private:
  friend class animation;
  std::string m_name;
  const animation_clip* m_clip;
  float m_target_weight = 1.0f;
  float m_fade_rate = 0.0f;  // weight per second; 0 means no fade under way
  bool m_stop_when_faded = false;
  bool m_just_started = false;
};

}  // namespace engine
