/*
 * Runs a small fade state machine over one audio source. Calls to play and stop record the state,
 * start time and length of a fade, and update moves the volume towards its goal frame by frame.
 * Playing starts the source at once, but stopping leaves it running until update has brought the
 * fade-out to its end. Loudness is scaled from the volume read in awake, so awake has to come
 * first.
 */
#include "audio/audio_controller.hpp"

#include <algorithm>

#include "frame/help_lib.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

void audio_controller::awake() {
  m_audio = get_component<engine::audio_source>();
  m_fade_state = c_steady;
  m_is_playing = false;
  if (!m_audio) return;
  m_starting_volume = m_audio->volume();
  m_is_music = m_audio->clip_length() > c_music_min_length;
  if (m_is_music) {
    m_audio->set_priority(128);
    m_audio->set_loop(true);
  }
  m_audio->m_doppler_level = 0.0f;
}

void audio_controller::update() {
  if (!m_audio) return;
  if (m_fade_state == c_fading_out) {
    // With a fade of 2 s and 0.5 s gone, a is 0.25 and the volume is three quarters of
    // get_volume(), read anew each frame so an option change takes effect mid-fade.
    const float a = engine::math::clamp01((engine::time::now() - m_start_time) / m_fade_target_time);
    m_audio->set_volume(get_volume() * (1.0f - a));
    if (engine::math::approximately(a, 1.0f)) {
      m_fade_state = c_steady;
      m_audio->stop();
      m_is_playing = false;
    }
  } else if (m_fade_state == c_fading_in) {
    const float a = engine::math::clamp01((engine::time::now() - m_start_time) / m_fade_target_time);
    m_audio->set_volume(get_volume() * a);
    if (engine::math::approximately(a, 1.0f)) m_fade_state = c_steady;
  } else if (m_is_playing && !m_audio->is_playing()) {
    // A clip that does not loop ended by itself.
    m_is_playing = false;
  }
}

void audio_controller::play(float fade_time) {
  if (!m_audio || m_fade_state == c_fading_in || m_is_playing) return;
  m_fade_state = c_fading_in;
  m_audio->set_volume(0.0f);
  m_start_time = engine::time::now();
  // A zero or negative fade_time becomes 0.01 s, which keeps the division in update valid.
  m_fade_target_time = std::max(fade_time, c_min_fade_in_time);
  m_audio->play();
  m_is_playing = true;
}

void audio_controller::stop(float fade_time) {
  if (m_fade_state == c_fading_out || !m_is_playing) return;
  m_fade_state = c_fading_out;
  m_start_time = engine::time::now();
  m_fade_target_time = std::max(fade_time, c_min_fade_out_time);
}

float audio_controller::get_volume() const {
  return m_starting_volume * (m_is_music ? help_lib::get_music_volume() : help_lib::get_sound_volume());
}

void audio_controller::refresh_volume() {
  if (m_audio) m_audio->set_volume(get_volume());
}

}  // namespace pellimor
