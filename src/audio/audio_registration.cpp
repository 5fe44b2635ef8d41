// The audio components, by the names scene files use.
#include "audio/audio_controller.hpp"
#include "audio/audio_controller_sound_trigger.hpp"
#include "audio/music_player.hpp"
#include "audio/music_trigger.hpp"
#include "audio/sound_trigger.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {

// These constants register during static initialisation, so nothing has to call them. The string
// is the name a scene file must use, and changing it breaks existing scenes.
const engine::registration<audio_controller> k_audio_controller("audio_controller");
const engine::registration<music_player> k_music_player("music_player");
const engine::registration<audio_controller_sound_trigger> k_sound_trigger_ac(
    "audio_controller_sound_trigger",
    [](auto& f) { f.field("m_audio_controller", &audio_controller_sound_trigger::m_audio_controller); });
// The callback lists the fields a scene may fill in by name; a member left out here keeps its
// default.
const engine::registration<music_trigger> k_music_trigger("music_trigger", [](auto& f) {
  f.field("m_audio_controller", &music_trigger::m_audio_controller);
  f.field("m_fade_time", &music_trigger::m_fade_time);
});
const engine::registration<sound_trigger> k_sound_trigger("sound_trigger");

}  // namespace
}  // namespace pellimor
