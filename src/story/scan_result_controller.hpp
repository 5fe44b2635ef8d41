#pragma once
// Shows the model of the kind just scanned: it grows from nothing to full size in 0.4 s and
// turns about the world's up axis at 32 degrees per second, until the panel is dismissed.
//
// In "scan_result_scene" it holds the models (one scan_result per kind) and the screen's camera
// (m_camera), which draws the scan-results layer over the endoscope's picture: each frame it
// draws into whatever target the endoscope camera draws into, so a resized target is followed.
#include <vector>

#include "frame/generic_singleton.hpp"

namespace engine {
class camera;
}

namespace pellimor {

class scan_result;

class scan_result_controller : public generic_singleton<scan_result_controller> {
 public:
  static constexpr float c_grow_time = 0.4f;
  static constexpr float c_turn_rate = 32.0f;

  std::vector<scan_result*> m_scan_results;  // by kind
  int m_active_index = -1;
  float m_scale_start_time = 0.0f;
  engine::camera* m_camera = nullptr;

  void start() override;
  void update() override;
  void on_disable() override;

  void prepare_scan_result(int _scan_result);

 private:
  void follow_endoscope_target();
  engine::camera* m_endoscope = nullptr;
};

}  // namespace pellimor
