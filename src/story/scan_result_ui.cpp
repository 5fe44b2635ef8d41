/*
 * Runs the result panel by switching its own object on and off. start hides it, display_text fills
 * in the texts and remembers the kind, and on_enable restarts the delay that update waits for
 * before it accepts a continue. Accepting one resumes the level and hides both the panel and the
 * scan_result_controller's object.
 */
#include "story/scan_result_ui.hpp"

#include "frame/help_lib.hpp"
#include "frame/level_step.hpp"
#include "frame/sound_clips.hpp"
#include "menus/hint_link.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"
#include "story/scan_result_controller.hpp"

namespace pellimor {
namespace {
// none is static because a reference is returned: an index outside the table yields an empty
// string that outlives the call.
const std::string& entry(const language_table& table, int index) {
  static const std::string none;
  const auto& strings = table[help_lib::get_current_language()];
  return index >= 0 && static_cast<std::size_t>(index) < strings.size() ? strings[static_cast<std::size_t>(index)]
                                                                        : none;
}
}  // namespace

void scan_result_ui::awake() {
  generic_singleton<scan_result_ui>::awake();
  m_text = help_lib::find_component<engine::ui::text>(transform(), "text");
  m_continue = help_lib::find_component<engine::ui::text>(transform(), "continue");
  m_delay = help_lib::find_component<engine::ui::image>(transform(), "delay");
  m_audio = get_component<engine::audio_source>();
  if (m_audio) {
    // The source is kept from starting by itself, so the beep waits for play_sound.
    m_audio->m_play_on_awake = false;
    m_audio->stop();
    m_audio->set_loop(false);
  }
  help_lib::insert_2d_camera_into_canvas(game_object());
}

void scan_result_ui::start() {
  if (m_audio) {
    auto* clips = sound_clips::get();
    m_audio->set_clip(clips ? clips->m_scan_result_beep : nullptr);
  }
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void scan_result_ui::on_enable() {
  m_start_time = engine::time::now();
  if (m_continue) m_continue->set_enabled(false);
  if (m_delay) {
    m_delay->set_enabled(true);
    m_delay->set_fill_amount(0.0f);
  }
}

void scan_result_ui::update() {
  // 0.3 s after the start gives 0.4; from 0.75 s on the clamp holds it at 1.
  const float fill = engine::math::clamp01((engine::time::now() - m_start_time) / c_delay);
  if (m_delay) m_delay->set_fill_amount(fill);
  if (!engine::math::approximately(fill, 1.0f)) return;
  // The prompt's own enabled flag marks the swap as done, so it happens once per showing.
  if (m_continue && !m_continue->enabled()) {
    if (m_delay) m_delay->set_enabled(false);
    m_continue->set_enabled(true);
  }
  if (!help_lib::player_requests_continue()) return;
  if (auto* lc = level_step::get()) lc->resume_play();
  game_object().set_active(false);
  if (auto* controller = scan_result_controller::get()) controller->game_object().set_active(false);
  if (m_index == static_cast<int>(thing_type::polyp) && hint_link::present()) hint_link::show_ui(1);
}

void scan_result_ui::display_text(int _index) {
  // Stored before the strings are checked, so the polyp hint in update doesn't depend on them. The
  // same number is a position in m_scan_results and a thing_type value, so the two orders must
  // agree.
  m_index = _index;
  const auto* strings = language_strings::get();
  if (!strings) return;
  if (m_text) m_text->set_text(entry(strings->m_scan_results, _index));
  if (m_continue) m_continue->set_text(entry(strings->m_pause_menu, 0));
}

void scan_result_ui::play_sound() {
  if (!m_audio) return;
  // The setting is read at every beep, so a change counts from the next one; 0.5 gives 0.15.
  m_audio->set_volume(help_lib::get_sound_volume() * c_beep_volume);
  m_audio->play();
}

}  // namespace pellimor
