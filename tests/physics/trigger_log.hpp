#pragma once
// Notes every trigger event its object receives, with the other collider's object name.
#include <string>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"

namespace test {

class trigger_log : public engine::component {
 public:
  std::vector<std::string> events;
  bool deactivate_on_enter = false;

  void on_trigger_enter(engine::collider& other) override {
    events.push_back("enter " + other.game_object().name());
    if (deactivate_on_enter) game_object().set_active(false);
  }
  void on_trigger_exit(engine::collider& other) override { events.push_back("exit " + other.game_object().name()); }
};

}  // namespace test
