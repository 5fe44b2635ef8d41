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
  static advert_timers* Instance;

  bool boxEnabled = true;
  int boxFirstTime = 180;
  int boxRepeatTime = 120;
  engine::scene_object* boxPanel = nullptr;
  bool adEnabled = true;
  int adFirstTime = 45;
  int adRepeatTime = 45;
  // The hint prompt may show its panel.
  bool isADBlock = false;

  void awake() override;
  void start() override;
  void on_destroy() override;

  void RepeatBox();
  void RepeatAd();
  // Entry points for the SDK: the treasure-box offer, and the answer to the panel-block request.
  void ShowBoxHanler();
  void IsADBlock();

 private:
  void schedule(void (advert_timers::*call)(), int first, int repeat);
};

}  // namespace pellimor
