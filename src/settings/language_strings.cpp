/*
 * Loads the game's translated texts at awake and keeps them in one table per topic. Each asset
 * goes from resource text through the JSON reader into a language_table, which is then checked for
 * absent languages. Gaps are logged and filled with English, whereas a missing or malformed asset
 * throws. The option values differ: they skip the check and keep only their English strings.
 */
#include "settings/language_strings.hpp"

#include "frame/help_lib.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

void language_strings::awake() {
  // This override replaces the base version, so the singleton's own awake has to be called
  // explicitly.
  generic_singleton::awake();
  // The loads do not depend on one another, but a throw from any of them leaves awake at once,
  // with the members after it not loaded.
  m_scan_progress = load("scan_progress_language_data", false);
  m_scan_results = load("scan_result_language_data", false);
  m_lvl_1_intro_dialogue = load("level_1_intro_language_data", false);
  m_lvl_2_intro_dialogue = load("level_2_intro_language_data", false);
  m_lvl_3_intro_dialogue = load("level_3_intro_language_data", false);
  m_lvl_4_intro_dialogue = load("level_4_intro_language_data", false);
  m_lvl_5_intro_dialogue = load("level_5_intro_language_data", false);
  m_skip = load("skip_language_data", false);
  m_days = load("days_language_data", false);
  m_titles = load("titles_language_data", false);
  m_options = load("options_language_data", false);
  // Only the English array is kept, so gaps in other languages do not matter and the check is
  // skipped.
  m_option_values = load("options_language_values", true)[language_type::english];
  m_options_off_on = load("off_on_language_data", false);
  m_pause_header = load("pause_header_language_data", false);
  m_pause_menu = load("pause_menu_language_data", false);
  m_main_menu = load("main_menu_language_data", false);
  m_loading = load("loading_language_data", false);
  // Member and asset names differ here. The string is what finds the resource, so it must change
  // only together with the asset.
  m_instrument_names = load("weapon_name_language_data", false);
  m_tutorial = load("tutorial_language_data", false);
  m_instrument_desc = load("instrument_desc_language_data", false);
  m_new_game_intro = load("new_game_intro_language_data", false);
  m_hints = load("hints_language_data", false);
  m_new_game_menu = load("new_game_menu_language_data", false);
  m_lvl_1_outro_dialogue_good = load("level_1_outro_good_language_data", false);
  m_lvl_1_outro_dialogue_bad = load("level_1_outro_bad_language_data", false);
  m_lvl_2_outro_dialogue_good = load("level_2_outro_good_language_data", false);
  m_lvl_2_outro_dialogue_bad = load("level_2_outro_bad_language_data", false);
  m_lvl_2_outro_dialogue_ultra_bad = load("level_2_outro_ultra_bad_language_data", false);
  m_lvl_3_outro_dialogue_bad = load("level_3_outro_bad_language_data", false);
  m_lvl_3_outro_dialogue_good = load("level_3_outro_good_language_data", false);
  m_lvl_4_outro_dialogue_bad = load("level_4_outro_bad_language_data", false);
  m_lvl_4_outro_dialogue_good = load("level_4_outro_good_language_data", false);
  m_lvl_5_outro_dialogue_bad = load("level_5_outro_bad_language_data", false);
  m_lvl_5_outro_dialogue_good = load("level_5_outro_good_language_data", false);
  m_hints_1_2 = load("hints_level_1_2_language_data", false);
  m_gamepad_disconnect = load("gamepad_disconnect_language_data", false);
  // This asset's name stands without the _language_data ending.
  m_the_end = load("the_end", false);
}

// file_name is the bare asset name; the folder is added here. Passing true for ignore_error_check
// returns the table as parsed, with its gaps neither logged nor filled.
language_table language_strings::load(const std::string& file_name, bool ignore_error_check) {
  auto text = engine::resources::load_text("language/" + file_name);
  if (!text) throw engine::data_error("language/" + file_name + ": missing language asset");
  language_table table = help_lib::language_json_to_arrays(*text, file_name);
  if (!ignore_error_check && !help_lib::check_language_arrays_for_errors(table, file_name)) {
    // Screens index every language alike; an absent one falls back to English.
    const auto english = table[language_type::english];
    // Only absent slots are written, so existing translations stay. An asset without Turkish gets
    // the English strings at index 11.
    for (std::size_t i = 0; i < language_table::size(); ++i)
      if (!table.present(i)) table.set(i, english);
  }
  return table;
}

}  // namespace pellimor
