#pragma once
// Shows a texture (a camera's render target) stretched over the whole window, point
// filtered, before the screen overlays draw: the 480-line picture composed onto the window
// without the UI toolkit. Lower m_order draws first.
//
// Scene: {"type": "screen_blit", "m_texture": "3d_low", "m_order": 0}
#include <vector>

#include "platform/scene/component.hpp"

namespace engine {

class texture;

class screen_blit : public component {
 public:
  texture* m_texture = nullptr;
  int m_order = 0;

  void on_enable() override;
  void on_disable() override;
  ~screen_blit() override;
  // Enabled ones, in the order they were enabled.
  static const std::vector<screen_blit*>& all_blits();
};

}  // namespace engine
