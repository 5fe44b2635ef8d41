/*
 * Moves the fill of the first two border images towards m_target_fill each frame, which
 * camera_entered sets to 1 and camera_left to 0. The object is active only while the bars are
 * needed: entering wakes it, and update puts it back to sleep once they are open.
 */
#include "menus/transition_ui.hpp"

#include "frame/help_lib.hpp"
#include "menus/menu_colours.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"

namespace pellimor {

void transition_ui::awake() {
  generic_singleton::awake();
  help_lib::insert_2d_camera_into_canvas(game_object());
  m_borders.clear();
  for (engine::transform* child : transform().children())
    for (auto* img : child->game_object().get_components_in_children<engine::ui::image>(true)) m_borders.push_back(img);
}

void transition_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void transition_ui::camera_entered() {
  m_in_trigger = true;
  m_target_fill = 1.0f;
  // Re-entering while the bars are still opening skips the reset, so they close from where they
  // are.
  if (!game_object().active_self()) {
    for (std::size_t i = 0; i < m_borders.size() && i < 2; ++i) m_borders[i]->set_fill_amount(0.0f);
    game_object().set_active(true);
  }
}

void transition_ui::camera_left() {
  m_in_trigger = false;
  m_target_fill = 0.0f;
}

void transition_ui::update() {
  // One unit of fill per second: a bar at 0.25 needs 0.75 s to close.
  const float step = engine::time::delta();
  for (std::size_t i = 0; i < m_borders.size() && i < 2; ++i)
    m_borders[i]->set_fill_amount(engine::math::move_towards(m_borders[i]->fill_amount(), m_target_fill, step));
  if (!m_in_trigger && !m_borders.empty() && m_borders[0]->fill_amount() == m_target_fill)
    game_object().set_active(false);
}

}  // namespace pellimor
