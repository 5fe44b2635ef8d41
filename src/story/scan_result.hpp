#pragma once
// One model of the scan result screen: the object kind it shows is its file's member "m_kind"
// ("scan_models/coin" shows a coin). It sits on the scan-results layer, seen only by the screen's
// own camera, and grows from nothing to the size it was authored at.
#include "frame/thing_type.hpp"
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
class transform;
}  // namespace engine

namespace pellimor {

class scan_result : public engine::component {
 public:
  thing_type m_thing_type = thing_type::none;
  engine::vec3 m_starting_scale{1.0f};
  engine::scene_object* m_go = nullptr;
  engine::transform* m_tr = nullptr;

  void awake() override;
};

}  // namespace pellimor
