/*
 * Sets the speeds of animation states and starts squirm sounds at random points; a null animation
 * or audio source is skipped.
 */
#include "things/creature_anim.hpp"

#include "platform/anim/animation.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"

namespace pellimor {

void creature_anim::randomise_speeds(engine::animation* anim, float min, float max) {
  if (!anim) return;
  for (auto& s : anim->states()) s.speed = engine::random::range(min, max);
}

void creature_anim::set_speeds(engine::animation* anim, float speed) {
  if (!anim) return;
  for (auto& s : anim->states()) s.speed = speed;
}

engine::audio_clip* creature_anim::pick(const std::vector<engine::audio_clip*>& clips) {
  if (clips.empty()) return nullptr;
  // Relies on the integer range leaving out its upper bound: three clips give 0 to 2.
  return clips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(clips.size())))];
}

void creature_anim::start_squirm(engine::audio_source* src, const std::vector<engine::audio_clip*>& clips,
                                 float volume) {
  engine::audio_clip* clip = pick(clips);
  if (!src) return;
  src->set_clip(clip);
  src->set_volume(volume);
  // A 4 s clip starts somewhere between 0 and 4 s; without a clip both bounds are 0.
  src->set_time(engine::random::range(0.0f, clip ? clip->length() : 0.0f));
  src->play();
}

}  // namespace pellimor
