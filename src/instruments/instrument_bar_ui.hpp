#pragma once
// The touch layout's row of instrument buttons. It marks the instrument in hand (or the one
// being taken up): a bright ring behind its button and the others dimmed, so the player sees
// at a glance what the fire button will do.
//
// In a scene: on the row's object, whose child "selected" is the mark (an image the size of a
// button). When it is created the row makes one button a record of the instrument table, the
// empty hand first, from the template "gameobjects/touch/weapon_button" with the record's icon:
// children "weapon_0" .. "weapon_N" after the mark, so drawn over it, the last where the
// template stands and each one before it c_button_spacing further left. A tap on a button asks
// the level step for its instrument. See assets/gameobjects/touch/touch_layout.json.
#include <array>

#include "frame/instrument_table.hpp"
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
  static constexpr float c_button_spacing = 80.0f;
  static constexpr const char* c_button_template = "gameobjects/touch/weapon_button";

  std::array<engine::ui::image*, k_instruments.size()> m_buttons{};
  engine::ui::rect_transform* m_mark = nullptr;
  int m_marked = -2;  // the instrument marked now; -2 before the first frame

  static instrument_bar_ui* s_instance;

  void awake() override;
  void on_destroy() override;
  void update() override;

  void mark(int instrument_id);
  // The instrument whose button this object is, or -1.
  int button_index(const engine::scene_object* o) const;
};

}  // namespace pellimor
