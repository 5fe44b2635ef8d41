/*
 * Gives each worm its own squeak, pitch, starting moment and animation speed, so that a group does
 * not look or sound alike. awake finds the components, start picks the sounds and launches
 * play_start, and start_pluck plays the chosen squeak.
 */
#include "things/worm.hpp"

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/creature_anim.hpp"

namespace pellimor {

void worm::awake() {
  grabbable::awake();
  m_anim = get_component<engine::animation>();
  m_audio = get_component<engine::audio_source>();
}

void worm::start() {
  thing::start();
  m_hp = 1.5f;
  engine::audio_clip* squeak = creature_anim::pick(m_clips);
  const float pitch = engine::random::range(1.0f, 1.4f);
  if (m_audio) {
    m_audio->set_clip(squeak);
    m_audio->set_pitch(pitch);
  }
  // The squirming has its own source, so it does not take the place of the squeak clip set on
  // m_audio.
  creature_anim::start_squirm(m_squirm_audio, m_squirm_clips, 0.3f * help_lib::get_sound_volume());
  start_routine(play_start());
}

engine::routine worm::play_start() {
  co_await engine::wait_seconds{engine::random::range(0.05f, 1.0f)};
  const int which = engine::random::range(0, 2);
  if (!m_anim) co_return;
  m_anim->play(help_lib::s_worm_clips[static_cast<std::size_t>(which)]);
  creature_anim::randomise_speeds(m_anim, 0.45f, 1.0f);
}

void worm::start_pluck(const engine::vec3& _grab_vector, float _spread_mult, float _force_mult) {
  thing::start_pluck(_grab_vector, _spread_mult, _force_mult);
  // A squeak still sounding is not restarted by another pull.
  if (m_audio && !m_audio->is_playing()) {
    m_audio->set_volume(0.3f * help_lib::get_sound_volume());
    m_audio->play();
  }
}

}  // namespace pellimor
