#pragma once
// The colouring of menu items under a cursor: set at once, or cross-faded while the cursor
// moves from one item to the next.
#include "menus/pickwalker.hpp"
#include "platform/core/math.hpp"

namespace engine::ui {
class text;
}

namespace pellimor {

using text_pickwalker = pickwalker<engine::ui::text*>;

class menu_colours {
 public:
  // How long the highlight takes to move to the next item.
  static constexpr float c_fade_time = 0.1f;

  // The item at the cursor takes the highlight colour, locked items the locked colour and the
  // rest the default colour.
  static void assign_colours_to_menu_items(text_pickwalker& p);
  // t from 0 to 1: the current item fades from highlight to default, the next one from
  // default to highlight. At t = 1 the move completes and `in_fade` is cleared.
  static void pickwalk_text_colour_fade(text_pickwalker& p, const engine::color& default_col,
                                        const engine::color& highlight_col, float t, bool& in_fade);
  // The normalised progress of a cursor fade that started at `fade_start`.
  static float fade_progress(float fade_start);
  static bool reached_end(float t);
  static engine::color blend(const engine::color& a, const engine::color& b, float t);
};

}  // namespace pellimor
