/*
 * Remembers the latest controller and fades it out while the next fades in. Stopping keeps the
 * pointer, and volume changes go through only while its source is sounding.
 */
#include "audio/music_player.hpp"

#include "audio/audio_controller.hpp"
#include "platform/audio/audio_source.hpp"

namespace pellimor {
namespace {

bool source_playing(const audio_controller* ac) { return ac && ac->m_audio && ac->m_audio->is_playing(); }

}  // namespace

void music_player::play(audio_controller& ac, float fade_time) {
  if (source_playing(m_current)) m_current->stop(fade_time);
  ac.play(fade_time);
  m_current = &ac;
}

void music_player::stop(float fade_time) {
  if (m_current) m_current->stop(fade_time);
}

void music_player::on_music_volume_change() {
  if (source_playing(m_current)) m_current->refresh_volume();
}

}  // namespace pellimor
