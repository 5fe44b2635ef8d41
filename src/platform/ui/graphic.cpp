/*
 * Finds the element's rect_transform on first request, adding one if needed, and caches the
 * pointer for later calls; awake triggers this early, so the rectangle exists from then on.
 */
#include "platform/ui/graphic.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine::ui {

rect_transform& graphic::rect() {
  if (!m_rect) {
    m_rect = game_object().get_component<rect_transform>();
    if (!m_rect) m_rect = game_object().add_component<rect_transform>();
  }
  return *m_rect;
}

canvas* graphic::get_canvas() const { return canvas::root_of(game_object()); }

void graphic::awake() { rect(); }

}  // namespace engine::ui
