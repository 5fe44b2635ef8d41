/*
 * Ties the louse's health to its scream and switches it between two moods. A coroutine starts the
 * idle clip, on_damaged() brings in the panic clip and the scream, and on_snap_back() returns to
 * idle. The squirming has its own audio source, so stopping the scream leaves it running.
 */
#include "things/louse.hpp"

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/creature_anim.hpp"

namespace pellimor {

void louse::awake() {
  grabbable::awake();
  m_anim = get_component<engine::animation>();
  m_audio = get_component<engine::audio_source>();
}

void louse::start() {
  thing::start();
  // A scream of 3 s gives a health of 2.9.
  m_hp = (m_audio ? m_audio->clip_length() : 0.0f) - 0.1f;
  start_routine(play_start());
  if (m_audio) m_audio->set_pitch(engine::random::range(0.8f, 1.2f));
  creature_anim::start_squirm(m_squirm_audio, m_squirm_clips, 0.3f * help_lib::get_sound_volume());
}

engine::routine louse::play_start() {
  // The random wait keeps lice that start together from moving in step.
  co_await engine::wait_seconds{engine::random::range(0.05f, 1.0f)};
  if (!m_anim) co_return;
  m_anim->play(help_lib::s_louse_clips[0]);
  creature_anim::randomise_speeds(m_anim, 0.45f, 1.0f);
}

// Repeated calls are harmless to a panic under way: the fade and the scream each start only when
// not already playing. A scream that has run out starts afresh at the next call.
void louse::on_damaged() {
  const std::string& panic = help_lib::s_louse_clips[1];
  if (m_anim && !m_anim->is_playing(panic)) m_anim->cross_fade(panic, 0.6f);
  if (m_audio && !m_audio->is_playing()) {
    m_audio->set_volume(0.75f * help_lib::get_sound_volume());
    m_audio->play();
  }
}

// Calming down fades over 1 s, slower than the 0.6 s into panic, but the scream is cut at once.
void louse::on_snap_back() {
  if (m_anim) m_anim->cross_fade(help_lib::s_louse_clips[0], 1.0f);
  if (m_audio) m_audio->stop();
}

}  // namespace pellimor
