#include "frame/level_sequence.hpp"

#include "frame/persistent_data.hpp"

namespace pellimor {

const std::vector<std::vector<std::string>> help_lib::s_level_sequence{
    {"level_intro_outro_scene", "0"},
    {"level_intro_scene", "0"},
    {"level_base_scene", "level_1_1_scene", "0"},
    {"level_base_scene", "level_1_2_scene", "0"},
    {"level_base_scene", "level_1_3_scene", "0"},
    {"level_intro_outro_scene", "0"},
    {"level_intro_scene", "1"},
    {"level_base_scene", "level_2_1_scene", "1"},
    {"level_base_scene", "level_2_2_scene", "1"},
    {"level_base_scene", "level_2_3_scene", "1"},
    {"level_intro_outro_scene", "1"},
    {"level_intro_scene", "2"},
    {"level_base_scene", "level_3_1_scene", "2"},
    {"level_base_scene", "level_3_2_scene", "2"},
    {"level_base_scene", "level_3_3_scene", "2"},
    {"level_intro_outro_scene", "2"},
    {"level_intro_scene", "3"},
    {"level_base_scene", "level_4_1_scene", "3"},
    {"level_base_scene", "level_4_2_scene", "3"},
    {"level_base_scene", "level_4_3_scene", "3"},
    {"level_intro_outro_scene", "3"},
    {"level_intro_scene", "4"},
    {"level_base_scene", "level_5_1_scene", "4"},
    {"level_base_scene", "level_5_2_scene", "4"},
    {"level_base_scene", "level_5_3_scene", "4"},
    {"final_scene"},
};

const std::vector<std::string>& help_lib::get_level_sequence() {
  persistent_data* pd = persistent_data::get();
  int seq = pd ? pd->m_seq : 0;
  if (seq < 0 || seq >= static_cast<int>(s_level_sequence.size())) seq = 0;
  return s_level_sequence[static_cast<std::size_t>(seq)];
}

}  // namespace pellimor
