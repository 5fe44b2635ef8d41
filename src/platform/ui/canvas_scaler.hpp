#pragma once
// How big a canvas unit is on its target: a constant factor, or scaled with the target's size
// against a reference resolution, matching its width, its height or a blend of both.
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine::ui {

enum class scale_mode { constant_pixel_size, scale_with_screen_size };

class canvas_scaler : public component {
 public:
  scale_mode m_ui_scale_mode = scale_mode::scale_with_screen_size;
  float m_scale_factor = 1.0f;
  vec2 m_reference_resolution{800.0f, 600.0f};
  float m_match_width_or_height = 0.0f;  // 0 width, 1 height

  // Target pixels per canvas unit on a target of this size.
  float scale_for(int target_width, int target_height) const;
};

}  // namespace engine::ui
