#pragma once
// A plain text screen between scenes: its 2D picture sized to the window; Escape quits.
#include "platform/scene/component.hpp"

namespace pellimor {

class text_display : public engine::component {
 public:
  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace pellimor
