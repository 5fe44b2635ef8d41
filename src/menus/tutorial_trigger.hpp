#pragma once
// A volume along the level that asks for one tutorial prompt, told by its object's name:
// "move" 0, "look" 1, "switch" 2, "use" 3. It waits hidden until the level has faded in and
// fires once.
#include <cstdint>

#include "platform/scene/component.hpp"

namespace pellimor {

class tutorial_trigger : public engine::component {
 public:
  std::int32_t m_tut_index = -1;

  void awake() override;
  void start() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
