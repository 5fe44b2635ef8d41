#pragma once
// The recurring eye-care panel: shown with an interstitial on a timer for the whole run, and
// hidden by its button. Its switch and intervals are the build's advert settings.
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class eye_care_panel : public engine::component {
 public:
  static eye_care_panel* s_instance;

  engine::scene_object* m_eye_panel = nullptr;
  float m_first_time = 180.0f;
  float m_repeat_time = 120.0f;

  void awake() override;
  void start() override;
  void on_destroy() override;

  void show_eye();
  void hide_eye();
  void repeat_eye();

 private:
  bool m_timer_enabled = true;
};

}  // namespace pellimor
