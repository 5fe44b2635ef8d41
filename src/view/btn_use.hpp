#pragma once
#include "platform/scene/component.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"

// The fire button of the touch layout: held while its finger is down, and it drives the
// global fire flag (MyGlobalData::b_isPressed) the instruments read.
class Btn_Use : public engine::component,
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
