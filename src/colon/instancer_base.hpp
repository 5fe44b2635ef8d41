#pragma once
// A spawner that prepares one object in advance and shows it on demand (the monster's bites
// show blood fountains and fangs this way). Callers find spawners by scene path and call show().
#include "platform/scene/component.hpp"

namespace pellimor {

class instancer_base : public engine::component {
 public:
  virtual void show() {}
};

}  // namespace pellimor
