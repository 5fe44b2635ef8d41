#pragma once
// A tutorial prompt panel: a caption with a bar that fills over six seconds, then the panel
// hides itself. Its picture ("parent/bg/img") is taken away when the panel is made; the
// manager still gives it the sprite of each prompt.
#include "platform/scene/component.hpp"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace pellimor {

class tutorial_ui : public engine::component {
 public:
  static constexpr float c_show_time = 6.0f;

  engine::ui::text* m_text = nullptr;
  engine::ui::image* m_image = nullptr;  // "parent/bg/img"
  engine::ui::image* m_delay = nullptr;  // "parent/bg/delay", a fill bar
  float m_start_time = 0.0f;
  bool m_shown = true;  // false while prompts are held

  void awake() override;
  void on_enable() override;
  void update() override;
};

}  // namespace pellimor
