/*
 * Drives the scan panel's bar, message and colour from values handed in by its user. awake finds
 * the parts and start hides the panel; after that on_update sets the bar and refresh_text the line
 * and the tint. It keeps no progress of its own.
 */
#include "instruments/scan_progress_ui.hpp"

#include "frame/help_lib.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {

void scan_progress_ui::awake() {
  generic_singleton<scan_progress_ui>::awake();
  m_text = help_lib::find_component<engine::ui::text>(transform(), "text");
  m_progress_bar = help_lib::find_component<engine::ui::rect_transform>(transform(), "progress_bar");
  // The parts that change colour together; one missing from the scene stays null and is skipped
  // when tinting.
  m_graphic_elements = {m_text, help_lib::find_component<engine::ui::image>(transform(), "frame"),
                        help_lib::find_component<engine::ui::image>(transform(), "progress_bar")};
  help_lib::insert_2d_camera_into_canvas(game_object());
}

void scan_progress_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void scan_progress_ui::on_update(float _t) {
  if (!m_progress_bar) return;
  // Progress 0.5 gives a width of 295. The value is not clamped here, so callers pass 0..1.
  m_progress_bar->set_size_delta({_t * c_progress_bar_size_max, m_progress_bar->m_size_delta.y});
}

void scan_progress_ui::refresh_text(bool _in_range) {
  if (m_text) {
    if (const auto* strings = language_strings::get()) {
      const auto& lines = strings->m_scan_progress[help_lib::get_current_language()];
      const std::size_t i = _in_range ? 0 : 1;
      if (i < lines.size() && m_text->get_text() != lines[i]) m_text->set_text(lines[i]);
    }
  }
  const engine::color c = _in_range ? help_lib::s_ui_text_yellow_col : engine::color{1, 0, 0, 1};
  for (auto* g : m_graphic_elements)
    if (g) g->set_color(c);
}

}  // namespace pellimor
