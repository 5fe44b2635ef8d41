/*
 * Times one prompt panel: activation restarts the clock, update fills the delay bar, and a full
 * bar deactivates the panel.
 */
#include "menus/tutorial_ui.hpp"

#include "frame/help_lib.hpp"
#include "menus/tutorial_ui_manager.hpp"
#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {

void tutorial_ui::awake() {
  m_text = game_object().get_component_in_children<engine::ui::text>(true);
  m_image = help_lib::find_component<engine::ui::image>(transform(), "parent/bg/img");
  if (m_image) m_image->game_object().set_active(false);
  m_delay = help_lib::find_component<engine::ui::image>(transform(), "parent/bg/delay");
  help_lib::insert_2d_camera_into_canvas(game_object());
}

void tutorial_ui::on_enable() {
  m_start_time = engine::time::now();
  if (m_delay) m_delay->set_fill_amount(0.0f);
}

void tutorial_ui::update() {
  const bool held = tutorial_ui_manager::prompts_held();
  // Equal values mean the canvas is out of step with the hold. Only the canvas is switched, as a
  // deactivated object would get no update to notice the release.
  if (held == m_shown) {
    m_shown = !held;
    help_lib::enable_canvas_components(game_object(), m_shown);
  }
  if (held) {
    // Moving the start along with the clock freezes the elapsed time: held at 3 s, the bar resumes
    // at 3 / 6 = 0.5.
    m_start_time += engine::time::delta();
    return;
  }
  const float fill = engine::math::clamp01((engine::time::now() - m_start_time) / c_show_time);
  if (m_delay) m_delay->set_fill_amount(fill);
  if (fill >= 1.0f) game_object().set_active(false);
}

namespace {
const engine::registration<tutorial_ui> k_tutorial_ui("tutorial_ui");
}

}  // namespace pellimor
