#pragma once
// Shows an interstitial whenever its object is shown.
#include "platform/scene/component.hpp"

class ShowAd : public engine::component {
 public:
  void on_enable() override;
};
