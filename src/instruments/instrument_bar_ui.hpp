#pragma once
// The touch layout's row of instrument buttons. It marks the instrument in hand (or the one
// being taken up): a bright ring behind its button and the others dimmed, so the player sees
// at a glance what the fire button will do.
//
// In a scene: on the row's object, whose children "weapon_0" .. "weapon_5" are the buttons
// (images) and "selected" is the mark (an image the size of a button, drawn behind them).
// See assets/gameobjects/touch/touch_layout.json.
#include <array>

#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}
namespace engine::ui {
class image;
class rect_transform;
}  // namespace engine::ui

namespace pellimor {

class instrument_bar_ui : public engine::component {
 public:
  static constexpr float c_dimmed_alpha = 0.5f;

  std::array<engine::ui::image*, 6> m_buttons{};
  engine::ui::rect_transform* m_mark = nullptr;
  int m_marked = -2;  // the instrument marked now; -2 before the first frame

  static instrument_bar_ui* s_instance;

  void awake() override;
  void on_destroy() override;
  void update() override;

  void mark(int weapon);
  // The instrument whose button this object is, or -1.
  int button_index(const engine::scene_object* o) const;
};

}  // namespace pellimor
