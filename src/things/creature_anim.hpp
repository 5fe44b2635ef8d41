#pragma once
// Small helpers the creatures share for their animation and squirm sounds.
#include <vector>

namespace engine {
class animation;
class audio_clip;
class audio_source;
}  // namespace engine

namespace pellimor {

class creature_anim {
 public:
  // Every animation state gets its own random speed in [min, max].
  static void randomise_speeds(engine::animation* anim, float min, float max);
  // Every animation state gets the same speed.
  static void set_speeds(engine::animation* anim, float speed);
  // A random clip of the list, at volume, from a random point in it, playing.
  static void start_squirm(engine::audio_source* src, const std::vector<engine::audio_clip*>& clips, float volume);
  // A random clip of the list (null for an empty list).
  static engine::audio_clip* pick(const std::vector<engine::audio_clip*>& clips);
};

}  // namespace pellimor
