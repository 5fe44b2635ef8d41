#include "story/level_exit_trigger.hpp"

#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void level_exit_trigger::awake() { m_used = false; }

void level_exit_trigger::on_trigger_enter(engine::collider&) {
  // Out of the camera's reach from now on; a contact reported twice still starts one fade.
  game_object().set_layer(physics_layers::ignore_raycast());
  if (m_used) return;
  m_used = true;
  if (auto* fade = fade_to_black_graphic::get()) {
    fade->m_fade_time = c_fade_time;
    fade->game_object().set_active(true);
  }
}

namespace {
const engine::registration<level_exit_trigger> k_level_exit_trigger("level_exit_trigger");
}

}  // namespace pellimor
