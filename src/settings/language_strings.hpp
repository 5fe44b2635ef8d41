#pragma once
#include <string>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "settings/language_table.hpp"

namespace pellimor {

// Every text of the scene, loaded from the language assets when the scene's instance is
// created. Index a table by help_lib::get_current_language(), then by position.
class language_strings : public generic_singleton<language_strings> {
 public:
  language_table m_scan_progress;
  language_table m_scan_results;
  language_table m_lvl_1_intro_dialogue;
  language_table m_lvl_2_intro_dialogue;
  language_table m_lvl_3_intro_dialogue;
  language_table m_lvl_4_intro_dialogue;
  language_table m_lvl_5_intro_dialogue;
  language_table m_lvl_1_outro_dialogue_bad;
  language_table m_lvl_2_outro_dialogue_bad;
  language_table m_lvl_2_outro_dialogue_ultra_bad;
  language_table m_lvl_3_outro_dialogue_bad;
  language_table m_lvl_4_outro_dialogue_bad;
  language_table m_lvl_5_outro_dialogue_bad;
  language_table m_lvl_1_outro_dialogue_good;
  language_table m_lvl_2_outro_dialogue_good;
  language_table m_lvl_3_outro_dialogue_good;
  language_table m_lvl_4_outro_dialogue_good;
  language_table m_lvl_5_outro_dialogue_good;
  language_table m_skip;
  language_table m_days;
  language_table m_titles;
  language_table m_options;
  std::vector<std::string> m_option_values;  // the English names of the languages only
  language_table m_options_off_on;
  language_table m_pause_header;
  language_table m_pause_menu;
  language_table m_main_menu;
  language_table m_loading;
  language_table m_instrument_names;
  language_table m_tutorial;
  language_table m_instrument_desc;
  language_table m_new_game_intro;
  language_table m_hints;
  language_table m_hints_1_2;
  language_table m_new_game_menu;
  language_table m_gamepad_disconnect;
  language_table m_the_end;

  void awake() override;

  // Loads "language/<file_name>". A missing or malformed asset is a data error. Unless the
  // check is skipped, an absent language is logged and then shown in English.
  static language_table load(const std::string& file_name, bool ignore_error_check);
};

}  // namespace pellimor
