#pragma once
#include "platform/scene/component.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"

namespace pellimor {

// A hold button of the touch layout: pressed while the finger that went down on it stays down,
// wherever it wanders; other fingers are ignored. Hidden while held (a scene change, the
// desktop controls taking over), it lets go.
class hold_button : public engine::component,
                    public engine::ui::pointer_down_handler,
                    public engine::ui::pointer_up_handler {
 public:
  bool m_is_pressed = false;

  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;
  void on_disable() override;

 protected:
  // Called when its own finger goes down (true) or lets go (false).
  virtual void on_hold_changed(bool /*held*/) {}
  // Whether the pointer is the finger holding it.
  bool owns(int pointer_id) const { return m_finger != c_no_finger && pointer_id == m_finger; }

 private:
  static constexpr int c_no_finger = -1000;
  int m_finger = c_no_finger;
};

}  // namespace pellimor
