/*
 * Animates a tick and gives it a voice, switching between a resting clip and a squirm as damage
 * and snap-back calls arrive. awake looks up the animation and the sound source; either may be
 * missing, so the later steps check for null.
 */
#include "things/tick.hpp"

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/creature_anim.hpp"

namespace pellimor {

void tick::awake() {
  grabbable::awake();
  m_anim = get_component<engine::animation>();
  m_audio = get_component<engine::audio_source>();
}

void tick::start() {
  thing::start();
  start_routine(play_start());
  m_hp = engine::random::range(1.0f, 3.0f);
  if (m_audio) m_audio->set_pitch(engine::random::range(1.0f, 1.4f));
}

engine::routine tick::play_start() {
  // The random wait keeps ticks that start together from moving in step.
  co_await engine::wait_seconds{engine::random::range(0.05f, 1.0f)};
  if (m_anim) m_anim->play(help_lib::s_tick_clips[0]);
}

void tick::on_damaged() {
  const std::string& squirm = help_lib::s_tick_clips[1];
  // Damage can come repeatedly; a squirm already playing is left to run on.
  if (m_anim && !m_anim->is_playing(squirm)) {
    m_anim->cross_fade(squirm, 0.3f);
    creature_anim::set_speeds(m_anim, 2.0f);
  }
  if (m_audio && !m_audio->is_playing()) {
    m_audio->set_volume(0.6f * help_lib::get_sound_volume());
    m_audio->play();
  }
}

void tick::on_snap_back() {
  if (m_anim) m_anim->cross_fade(help_lib::s_tick_clips[0], 1.0f);
  if (m_audio) m_audio->stop();
}

}  // namespace pellimor
