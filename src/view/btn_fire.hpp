#pragma once
#include "platform/scene/component.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"

// A hold button of the touch layout (the endoscope's up and down buttons): pressed while the
// finger that went down on it stays down, wherever it wanders.
class Btn_Fire : public engine::component,
                 public engine::ui::pointer_down_handler,
                 public engine::ui::pointer_up_handler {
 public:
  bool b_isPress = false;

  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;
  void on_disable() override;

 private:
  static constexpr int c_no_finger = -1000;
  int m_finger = c_no_finger;
};
