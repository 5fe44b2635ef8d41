/*
 * Makes its object a trigger volume, starts the linked controller with the shortest fade on entry,
 * then deactivates the object to prevent a second firing.
 */
#include "audio/audio_controller_sound_trigger.hpp"

#include "audio/audio_controller.hpp"
#include "audio/trigger_volume.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void audio_controller_sound_trigger::awake() { make_audio_trigger_volume(game_object()); }

void audio_controller_sound_trigger::on_trigger_enter(engine::collider&) {
  if (m_audio_controller) m_audio_controller->play(0.0f);
  game_object().set_active(false);
}

}  // namespace pellimor
