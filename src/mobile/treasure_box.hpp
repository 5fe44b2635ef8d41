#pragma once
// The tap-to-open treasure box: each tap adds to the box's fill, which drains while the panel
// is shown; once the box is half full it opens, asks the SDK for the box's rewarded video and
// the panel closes. Untouched, the box stays shown and empty.
#include "platform/core/routine.hpp"
#include "platform/scene/component.hpp"

namespace engine::ui {
class slider;
}

namespace pellimor {

class treasure_box : public engine::component {
 public:
  engine::ui::slider* m_slider = nullptr;
  float m_max_value = 4.0f;
  float m_lost_speed = 2.0f;  // fill lost per second
  float m_increment = 1.0f;  // fill gained per tap
  bool m_is_finished = false;

  void on_enable() override;
  void update() override;

  // The box button.
  void OnClickOpenBox();

  static float slider_value(const engine::ui::slider* s);
  static void add_to_slider(engine::ui::slider* s, float value);

 private:
  engine::routine decay();
};

}  // namespace pellimor
