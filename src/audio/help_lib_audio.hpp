#pragma once
// The audio part of the shared library: play and stop helpers for bare sources.
namespace engine {
class audio_source;
}  // namespace engine

namespace pellimor::help_lib {

// For the instruments' looping sounds; a null source is left alone.
void play_audio_if_not_playing(engine::audio_source* a);
void stop_audio_if_playing(engine::audio_source* a);

}  // namespace pellimor::help_lib
