#pragma once
// The small panel under the crosshair while the scanner is engaged: the progress bar of the
// kind under the crosshair (full when nothing scannable is there) and a line saying whether
// anything is in range, yellow in range and red out of it. Only the scanner shows and hides it.
//
// In a scene: a canvas with this component and the children "text" (text), "frame" (image)
// and "progress_bar" (image, pivot on its left edge). See
// assets/gameobjects/instruments/scan_progress.json.
#include <array>

#include "frame/generic_singleton.hpp"

namespace engine::ui {
class graphic;
class rect_transform;
class text;
}  // namespace engine::ui

namespace pellimor {

class scan_progress_ui : public generic_singleton<scan_progress_ui> {
 public:
  static constexpr float c_progress_bar_size_max = 590.0f;

  engine::ui::text* m_text = nullptr;
  engine::ui::rect_transform* m_progress_bar = nullptr;
  std::array<engine::ui::graphic*, 3> m_graphic_elements{};

  void awake() override;
  void start() override;

  // Bar width for progress 0..1; its height is kept.
  void on_update(float _t);
  void refresh_text(bool _in_range);
};

}  // namespace pellimor
