#pragma once
// The advert timers: a timed interstitial and a recurring treasure-box offer, both running for
// the whole run across every scene. The switches and intervals are the build's advert settings
// (launch options may override them); the scene gives the box panel. The first instance is the
// one: it keeps its object across scene loads, and a later copy stays idle.
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class advert_timers : public engine::component {
 public:
  static advert_timers* s_instance;

  bool m_box_enabled = true;
  int m_box_first_time = 180;
  int m_box_repeat_time = 120;
  engine::scene_object* m_box_panel = nullptr;
  bool m_ad_enabled = true;
  int m_ad_first_time = 45;
  int m_ad_repeat_time = 45;
  // The hint prompt may show its panel.
  bool m_panel_allowed = false;

  void awake() override;
  void start() override;
  void on_destroy() override;

  void repeat_box();
  void repeat_ad();
  // Entry points for the SDK: the treasure-box offer, and the answer to the panel-block request.
  void show_box_handler();
  void allow_panel();

 private:
  void schedule(void (advert_timers::*call)(), int first, int repeat);
};

}  // namespace pellimor
