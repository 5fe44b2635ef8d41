#pragma once
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {

// Turns its object at a constant rate: props, menus and test scenes.
class rotator : public component {
 public:
  vec3 m_degrees_per_second{0.0f, 45.0f, 0.0f};
  bool m_local = true;
  void update() override;
};

}  // namespace engine
