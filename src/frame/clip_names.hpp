#pragma once
// The animation clips the game plays by name: the dialogue scenes' speakers and the creatures.
#include <array>
#include <string>
#include <vector>

namespace pellimor::help_lib {

extern const std::vector<std::string> s_doctor_clips;
extern const std::vector<std::string> s_old_lady_clips;
extern const std::vector<std::string> s_pica_clips;
extern const std::vector<std::string> s_fisherman_clips;
extern const std::vector<std::string> s_tubby_clips;
extern const std::vector<std::string> s_funny_clips;
extern const std::vector<std::string> s_tick_clips;
extern const std::vector<std::string> s_worm_clips;
extern const std::vector<std::string> s_egg_larvae_clips;
extern const std::vector<std::string> s_fish_clips;
extern const std::vector<std::string> s_louse_clips;
extern const std::vector<std::string> s_finger_clips;
extern const std::vector<std::string> s_ear_clips;
extern const std::vector<std::string> s_clown_clips;
extern const std::vector<std::string> s_tubby_end_clips;
// By level index 0..4.
extern const std::array<const std::vector<std::string>*, 5> s_patient_clips;

}  // namespace pellimor::help_lib
