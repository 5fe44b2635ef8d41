#include "platform/ui/canvas_scaler.hpp"

#include <cmath>

namespace engine::ui {

float canvas_scaler::scale_for(int w, int h) const {
  if (m_ui_scale_mode == scale_mode::constant_pixel_size) return m_scale_factor > 0.0f ? m_scale_factor : 1.0f;
  if (w <= 0 || h <= 0 || m_reference_resolution.x <= 0.0f || m_reference_resolution.y <= 0.0f) return 1.0f;
  // Blended in log space so that matching half way between a wide and a tall target is fair.
  float lw = std::log2(static_cast<float>(w) / m_reference_resolution.x);
  float lh = std::log2(static_cast<float>(h) / m_reference_resolution.y);
  return std::exp2(math::lerp_unclamped(lw, lh, math::clamp01(m_match_width_or_height)));
}

}  // namespace engine::ui
