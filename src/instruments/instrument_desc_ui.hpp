#pragma once
#include "frame/generic_singleton.hpp"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace pellimor {

// The panel that stops the game the first time each instrument is taken up (once per saved
// game): it shows the instrument's name and description, fills its delay ring for 0.75 s, then
// offers to continue; a tap, or Enter, Space or Escape, returns the level to play. A tap on
// another instrument's button also switches to that instrument.
class instrument_desc_ui : public generic_singleton<instrument_desc_ui> {
 public:
  static constexpr float c_delay = 0.75f;

  engine::ui::text* m_header = nullptr;
  engine::ui::text* m_desc = nullptr;
  engine::ui::text* m_continue = nullptr;
  // The delay ring, filled over c_delay from m_start_time (game time, s, when the panel opened).
  engine::ui::image* m_delay = nullptr;
  float m_start_time = 0.0f;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  // After a completed switch: shows the description on the instrument's first use and then
  // reports it, so that the level controller waits.
  void on_instrument_switch(int _current_instrument, bool& _show_desc_ui);
  void refresh_language_strings(int _instrument_index);

 private:
  static bool key_closes();
  // The instrument whose button lies under the pointer (beneath the backdrop), or -1.
  static int instrument_button_under_pointer();
};

}  // namespace pellimor
