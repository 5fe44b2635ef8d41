// The play and stop helpers of the shared library for bare audio sources.
#include "audio/help_lib_audio.hpp"

#include "platform/audio/audio_source.hpp"

namespace pellimor {

void help_lib::play_audio_if_not_playing(engine::audio_source* a) {
  if (a && !a->is_playing()) a->play();
}

void help_lib::stop_audio_if_playing(engine::audio_source* a) {
  if (a && a->is_playing()) a->stop();
}

}  // namespace pellimor
