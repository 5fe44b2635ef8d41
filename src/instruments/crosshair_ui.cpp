/*
 * Finds the graphic beneath its object, hides the object once started, and switches the graphic
 * between full and quarter alpha on request.
 */
#include "instruments/crosshair_ui.hpp"

#include "frame/help_lib.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace pellimor {

void crosshair_ui::awake() {
  generic_singleton<crosshair_ui>::awake();
  m_graphic = game_object().get_component_in_children<engine::ui::graphic>(true);
  // Values given to these two fields before awake are overwritten here.
  m_in_range = engine::color(1, 1, 1, 1);
  m_out_range = engine::color(1, 1, 1, 0.25f);
}

void crosshair_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void crosshair_ui::set_colour(bool _on_hit) {
  if (m_graphic) m_graphic->set_color(_on_hit ? m_in_range : m_out_range);
}

}  // namespace pellimor
