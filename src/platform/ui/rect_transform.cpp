/*
 * Computes an element's rectangle from its parent's and keeps the transform in step with the
 * anchored position. The reference point and last written position are remembered between layouts,
 * so a transform moved by other code can be recognised and turned back into an anchored position.
 */
#include "platform/ui/rect_transform.hpp"

#include "platform/scene/transform.hpp"

namespace engine::ui {

void rect_transform::set_anchored_position(vec2 p) {
  m_anchored_position = p;
  // Before the first layout there is no reference point, so the value is only stored.
  if (!m_laid_out) return;
  vec3 lp = transform().local_position();
  m_written = m_reference + p;
  transform().set_local_position(vec3(m_written, lp.z));
}

void rect_transform::set_anchors(vec2 min, vec2 max) {
  m_anchor_min = min;
  m_anchor_max = max;
}

bool rect_transform::layout(const ui_rect& parent) {
  vec2 amin = parent.min + m_anchor_min * parent.size;
  vec2 amax = parent.min + m_anchor_max * parent.size;
  // Anchors 0 to 1 in an 800-wide parent with a delta of -20 give 780; equal anchors leave just
  // the delta.
  vec2 size = amax - amin + m_size_delta;
  vec2 reference = amin + (amax - amin) * m_pivot;
  vec3 lp = transform().local_position();
  // Something else moved the transform since the last layout: keep where it put the element.
  if (m_laid_out && (lp.x != m_written.x || lp.y != m_written.y)) m_anchored_position = vec2(lp) - m_reference;
  m_reference = reference;
  m_written = reference + m_anchored_position;
  if (!m_laid_out || lp.x != m_written.x || lp.y != m_written.y) transform().set_local_position(vec3(m_written, lp.z));
  m_laid_out = true;
  ui_rect r{-m_pivot * size, size};
  bool changed = r.size != m_rect.size;
  m_rect = r;
  return changed;
}

vec2 rect_transform::canvas_to_local(vec2 p) const {
  vec4 l = glm::inverse(m_to_canvas) * vec4(p, 0.0f, 1.0f);
  return vec2(l);
}

void rect_transform::canvas_corners(vec2 out[4]) const {
  vec2 mn = m_rect.min, mx = m_rect.max();
  vec2 local[4] = {mn, {mn.x, mx.y}, mx, {mx.x, mn.y}};
  for (int i = 0; i < 4; ++i) out[i] = vec2(m_to_canvas * vec4(local[i], 0.0f, 1.0f));
}

}  // namespace engine::ui
