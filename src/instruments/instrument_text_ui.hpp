#pragma once
#include "frame/generic_singleton.hpp"

namespace engine::ui {
class rect_transform;
class text;
}  // namespace engine::ui

namespace pellimor {

// The name card that rises when the player switches instrument, holds, and fades. When an
// instrument was in hand the card waits while it moves out.
class instrument_text_ui : public generic_singleton<instrument_text_ui> {
 public:
  static constexpr float c_move_duration = 0.15f;
  static constexpr float c_fade_duration = 0.333f;
  static constexpr float c_hold_duration = 1.5f;
  static constexpr float c_low_y = -70.0f;
  static constexpr float c_rise = 80.0f;
  static constexpr float c_x = 10.0f;

  static constexpr int c_wait_state = 0;
  static constexpr int c_rise_state = 1;
  static constexpr int c_hold_state = 2;
  static constexpr int c_fade_state = 3;

  // Game time (s) the current c_*_state began.
  float m_start_time = 0.0f;
  int m_state = c_wait_state;
  // The instrument named, its id in the instrument table.
  int m_instrument_index = 0;
  engine::ui::text* m_text = nullptr;
  // The text's rect, moved up by c_rise from c_low_y.
  engine::ui::rect_transform* m_rt = nullptr;

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;

  void set_instrument(int _next_instrument, bool _current_instrument_is_none);
};

}  // namespace pellimor
