#include "audio/sound_trigger.hpp"

#include "audio/trigger_volume.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

void sound_trigger::awake() {
  make_audio_trigger_volume(game_object());
  m_as = get_component<engine::audio_source>();
  m_state = c_not_fired;
}

void sound_trigger::on_trigger_enter(engine::collider&) {
  // Once only: a second entry would scale the loudness down again and restart the sound.
  if (m_state != c_not_fired || !m_as) return;
  m_as->set_volume(m_as->volume() * help_lib::get_sound_volume());
  m_as->play();
  m_state = c_fired;
  game_object().set_layer(physics_layers::ignore_raycast());
  m_start_time = engine::time::now();
}

}  // namespace pellimor
