/*
 * Works out its lesson number from the object's name, hides in start, and once the manager
 * activates it passes that number on at the first collider to enter, then hides again.
 */
#include "menus/tutorial_trigger.hpp"

#include <string>

#include "frame/help_lib.hpp"
#include "menus/tutorial_ui_manager.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void tutorial_trigger::awake() {
  const std::string& n = game_object().name();
  const char* lessons[] = {"move", "look", "switch", "use"};
  m_tut_index = -1;
  // The first match in table order wins: "look_move" gives 0, as "move" is tried first. With no
  // match the index stays -1, which the manager ignores.
  for (int i = 0; i < 4 && m_tut_index < 0; ++i)
    if (n.find(lessons[i]) != std::string::npos) m_tut_index = i;
  if (auto* rb = game_object().get_component<engine::rigid_body>()) rb->set_is_kinematic(true);
  if (auto* c = game_object().get_component<engine::collider>()) c->set_is_trigger(true);
}

void tutorial_trigger::start() { game_object().set_active(false); }

void tutorial_trigger::on_trigger_enter(engine::collider&) {
  if (auto* m = tutorial_ui_manager::get()) m->on_tutorial_trigger(m_tut_index);
  game_object().set_active(false);
}

namespace {
const engine::registration<tutorial_trigger> k_tutorial_trigger("tutorial_trigger");
}

}  // namespace pellimor
