#pragma once
#include "frame/generic_singleton.hpp"

namespace pellimor {

class audio_controller;

// Keeps one music track playing at a time, cross-fading from the old track to the new one.
class music_player : public generic_singleton<music_player> {
 public:
  audio_controller* m_current = nullptr;  // the track now playing (or last played)

  void play(audio_controller& ac, float fade_time);
  // Fades the current track out; it stays the current one.
  void stop(float fade_time);
  // Applies a changed music option to the track that is playing.
  void on_music_volume_change();
};

}  // namespace pellimor
