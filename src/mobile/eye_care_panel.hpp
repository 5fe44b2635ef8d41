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
  static eye_care_panel* Instance;

  engine::scene_object* eyePanel = nullptr;
  float firstTime = 180.0f;
  float repeatTime = 120.0f;

  void awake() override;
  void start() override;
  void on_destroy() override;

  void ShowEye();
  void HideEye();
  void RepeatEye();

 private:
  bool b_timerEnabled = true;
};

}  // namespace pellimor
