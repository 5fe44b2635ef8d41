/*
 * Plays the idle clip from a coroutine, which first waits for up to one clip length and then draws
 * the speeds from the class's range.
 */
#include "things/ear_anim_controller.hpp"

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/random.hpp"
#include "things/creature_anim.hpp"

namespace pellimor {

void ear_anim_controller::awake() { m_anim = get_component<engine::animation>(); }

void ear_anim_controller::start() { start_routine(play_start()); }

engine::routine ear_anim_controller::play_start() {
  const std::string& idle = help_lib::s_ear_clips[0];
  // Without an animation the length is 0, so the wait shrinks to nothing and the coroutine ends
  // after it.
  const float length = m_anim ? m_anim->state(idle).length() : 0.0f;
  co_await engine::wait_seconds{engine::random::range(0.0f, length)};
  if (!m_anim) co_return;
  m_anim->play(idle);
  creature_anim::randomise_speeds(m_anim, c_min_speed, c_max_speed);
}

}  // namespace pellimor
