/*
 * Passes its track to the music player on entry, then switches its own object off, whether or not
 * a player and a track were there.
 */
#include "audio/music_trigger.hpp"

#include <cmath>

#include "audio/audio_controller.hpp"
#include "audio/music_player.hpp"
#include "audio/trigger_volume.hpp"
#include "frame/help_lib.hpp"

namespace pellimor {

void music_trigger::awake() {
  make_audio_trigger_volume(game_object());
  // A fade of -2 set in the scene counts as 2 seconds.
  m_fade_time = std::fabs(m_fade_time);
}

void music_trigger::on_trigger_enter(engine::collider&) {
  if (music_player* player = music_player::get(); player && m_audio_controller)
    player->play(*m_audio_controller, m_fade_time);
  game_object().set_active(false);
}

}  // namespace pellimor
