/*
 * Keeps one looping audio source for the servo hum: awake creates it stopped, start hands it its
 * clip, and the two play calls switch it on and off without restarting a sound that is already
 * running.
 */
#include "instruments/servo_sound_audio_source.hpp"

#include "frame/help_lib.hpp"
#include "frame/sound_clips.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

void servo_sound_audio_source::awake() {
  generic_singleton<servo_sound_audio_source>::awake();
  m_audio = game_object().add_component<engine::audio_source>();
  m_audio->m_play_on_awake = false;
  m_audio->stop();
  m_audio->set_loop(true);
}

void servo_sound_audio_source::start() {
  // With no sound_clips instance the source is left without a clip.
  if (auto* sounds = sound_clips::get()) m_audio->set_clip(sounds->m_servo_motor);
}

void servo_sound_audio_source::play_if_not_already_playing(float _volume) {
  if (m_audio->is_playing()) return;
  m_audio->set_volume(help_lib::get_sound_volume() * _volume);
  m_audio->play();
}

void servo_sound_audio_source::stop_playing_if_already_playing() {
  if (m_audio->is_playing()) m_audio->stop();
}

}  // namespace pellimor
