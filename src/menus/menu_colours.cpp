/*
 * Colours the texts of a pickwalker, either in one pass from its cursor and lock flags or as a
 * timed cross-fade between two of them. The caller stores the start time of a fade, passes the
 * result of fade_progress in every frame and stops once its flag is cleared.
 */
#include "menus/menu_colours.hpp"

#include "frame/help_lib.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {

void menu_colours::assign_colours_to_menu_items(text_pickwalker& p) {
  for (std::size_t i = 0; i < p.m_array.size(); ++i) {
    engine::ui::text* t = p.m_array[i];
    if (!t) continue;
    // The cursor test comes before the lock test, so a locked item under the cursor shows the
    // highlight colour.
    if (static_cast<int>(i) == p.m_index)
      t->set_color(help_lib::s_ui_text_highlight_col);
    else if (i < p.m_locked.size() && p.m_locked[i])
      t->set_color(help_lib::s_ui_text_locked_col);
    else
      t->set_color(help_lib::s_ui_text_default_col);
  }
}

void menu_colours::pickwalk_text_colour_fade(text_pickwalker& p, const engine::color& default_col,
                                             const engine::color& highlight_col, float t, bool& in_fade) {
  t = engine::math::clamp01(t);
  if (p.m_current) p.m_current->set_color(blend(highlight_col, default_col, t));
  if (p.m_next && *p.m_next) (*p.m_next)->set_color(blend(default_col, highlight_col, t));
  if (reached_end(t)) {
    in_fade = false;
    p.pickwalk_complete();
  }
}

float menu_colours::fade_progress(float fade_start) {
  return engine::math::clamp01((engine::time::now() - fade_start) / c_fade_time);
}

// The tolerance lets a t that rounding left just below 1 count as the end.
bool menu_colours::reached_end(float t) { return t >= 1.0f - 1e-6f; }

engine::color menu_colours::blend(const engine::color& a, const engine::color& b, float t) {
  return {engine::math::lerp(a.r, b.r, t), engine::math::lerp(a.g, b.g, t), engine::math::lerp(a.b, b.b, t),
          engine::math::lerp(a.a, b.a, t)};
}

}  // namespace pellimor
