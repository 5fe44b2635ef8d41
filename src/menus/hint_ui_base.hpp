#pragma once
// A hint panel: a text that fades in when the hint manager shows it and fades out when it is
// told to, or when its lesson is done. A panel shown while another is still on screen waits a
// second, so the two never overlap. It fades aside while a tutorial prompt is up and hides while
// an instrument's description card is open, coming back afterwards.
#include <cstdint>

#include "platform/scene/component.hpp"

namespace engine::ui {
class canvas_group;
class text;
}  // namespace engine::ui

namespace pellimor {

class hint_ui_base : public engine::component {
 public:
  // A full fade takes 1 / c_fade_speed seconds.
  static constexpr float c_fade_speed = 4.0f;
  static constexpr float c_delay = 1.0f;

  std::int32_t m_index = -1;  // which hint this panel shows; -1 when not set
  float m_target = 0.0f;      // the alpha the panel fades to: 1 or 0
  engine::ui::text* m_text = nullptr;
  engine::ui::canvas_group* m_canvas_grp = nullptr;
  // Wait c_delay from m_start_time (game time, s, when the panel was enabled) before fading in;
  // set by whoever shows it, as when another hint is still fading out.
  bool m_use_delay = false;
  float m_start_time = 0.0f;
  bool m_is_used = false;  // its lesson is done; it is not shown again
  bool m_shown = true;     // false while an instrument's description card holds the prompts

  virtual void set_index() = 0;
  virtual void refresh_strings() = 0;

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;
};

}  // namespace pellimor
