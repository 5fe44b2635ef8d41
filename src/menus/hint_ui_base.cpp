/*
 * Moves the panel's alpha towards m_target each frame and deactivates the object once it has faded
 * to 0. Enabling the object restarts the cycle from transparent, and whoever shows it sets the
 * index, text and delay first.
 */
#include "menus/hint_ui_base.hpp"

#include "frame/help_lib.hpp"
#include "menus/tutorial_ui_manager.hpp"
#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {

void hint_ui_base::awake() {
  help_lib::insert_2d_camera_into_canvas(game_object());
  m_text = game_object().get_component_in_children<engine::ui::text>(true);
  m_canvas_grp = game_object().get_component_in_children<engine::ui::canvas_group>(true);
  // Reset before set_index, which may find no match and leave the -1.
  m_index = -1;
  set_index();
  m_use_delay = false;
}

void hint_ui_base::start() {
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void hint_ui_base::on_enable() {
  if (m_canvas_grp) m_canvas_grp->set_alpha(0.0f);
  m_target = 1.0f;
  m_start_time = engine::time::now();
}

void hint_ui_base::update() {
  // Out of the way of a tutorial prompt or an open description card: faded out, not dismissed.
  const auto* tutorials = tutorial_ui_manager::get();
  const bool card = tutorial_ui_manager::prompts_held();
  // True only when card and m_shown agree, that is when the card has just opened or closed, so the
  // canvas is switched once per change.
  if (card != !m_shown) {
    m_shown = !card;
    help_lib::enable_canvas_components(game_object(), m_shown);
  }
  if (card) return;
  if (tutorials && tutorials->prompt_showing()) {
    // m_target is left alone, so the panel resumes its own fade when the prompt ends.
    if (m_canvas_grp) m_canvas_grp->set_alpha(engine::math::move_towards(m_canvas_grp->alpha(), 0.0f, c_fade_speed * engine::time::delta()));
    return;
  }
  if (m_use_delay) {
    if (engine::time::now() - m_start_time > c_delay) m_use_delay = false;
    return;
  }
  if (!m_canvas_grp) return;
  const float a = engine::math::move_towards(m_canvas_grp->alpha(), m_target, c_fade_speed * engine::time::delta());
  m_canvas_grp->set_alpha(a);
  // A target of 1 keeps the panel active; only a finished fade-out hides it.
  if (a == m_target && m_target == 0.0f) game_object().set_active(false);
}

}  // namespace pellimor
