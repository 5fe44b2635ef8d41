/*
 * Chains random twitches. A coroutine starts the first after up to 4 s, and update() fades in the
 * next whenever the noted length has run out. Both get their clip from get_random_clip(), which
 * also resets the clock they depend on.
 */
#include "things/finger.hpp"

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/creature_anim.hpp"

namespace pellimor {

void finger::awake() {
  grabbable::awake();
  m_anim = get_component<engine::animation>();
  // Negative keeps update() from starting a twitch before the coroutine has played the first.
  m_clip_time_max = -1.0f;
}

void finger::start() {
  thing::start();
  start_routine(play_start());
}

engine::routine finger::play_start() {
  co_await engine::wait_seconds{engine::random::range(0.0f, 4.0f)};
  if (!m_anim) co_return;
  m_anim->play(get_random_clip());
  creature_anim::randomise_speeds(m_anim, 0.45f, 1.0f);
}

// Call it only when the returned clip is played at once, because it restarts the timing as a side
// effect. The same twitch may come up twice running.
const std::string& finger::get_random_clip() {
  const auto& clips = help_lib::s_finger_clips;
  const std::string& name = clips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(clips.size())))];
  m_clip_time = engine::time::now();
  m_clip_time_max = m_anim ? m_anim->state(name).length() : 0.0f;
  return name;
}

void finger::update() {
  // The clock ignores playing speed: a 2 s clip at speed 0.5 is only half played when the next one
  // fades in.
  if (m_clip_time_max >= 0.0f && engine::time::now() - m_clip_time >= m_clip_time_max && m_anim)
    m_anim->cross_fade(get_random_clip(), c_fade);
}

}  // namespace pellimor
