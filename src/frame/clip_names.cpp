/*
 * Holds the clip names as one list per speaker or creature, plus a table pointing at the five
 * patients' lists. In the speakers' lists the listening clips come before the talking ones.
 * Lengths run from one name to ten, so an index that fits one list may be out of range in another.
 */
#include "frame/clip_names.hpp"

namespace pellimor {

// Listening clips sit at 0 to 2 and talking clips at 3 to 5; the next three lists share this
// layout.
const std::vector<std::string> help_lib::s_doctor_clips{
    "doctor_listen_0_anim_clip", "doctor_listen_1_anim_clip", "doctor_listen_2_anim_clip",
    "doctor_talk_0_anim_clip",   "doctor_talk_1_anim_clip",   "doctor_talk_2_anim_clip"};
const std::vector<std::string> help_lib::s_old_lady_clips{
    "old_lady_listen_0_anim_clip", "old_lady_listen_1_anim_clip", "old_lady_listen_2_anim_clip",
    "old_lady_talk_0_anim_clip",   "old_lady_talk_1_anim_clip",   "old_lady_talk_2_anim_clip"};
const std::vector<std::string> help_lib::s_pica_clips{
    "pica_listen_0_anim_clip", "pica_listen_1_anim_clip", "pica_listen_2_anim_clip",
    "pica_talk_0_anim_clip",   "pica_talk_1_anim_clip",   "pica_talk_2_anim_clip"};
const std::vector<std::string> help_lib::s_fisherman_clips{
    "fisherman_listen_0_anim_clip", "fisherman_listen_1_anim_clip", "fisherman_listen_2_anim_clip",
    "fisherman_talk_0_anim_clip",   "fisherman_talk_1_anim_clip",   "fisherman_talk_2_anim_clip"};
// Only one listening clip, so talking starts at index 1, not 3.
const std::vector<std::string> help_lib::s_tubby_clips{"tubby_man_listen_0_anim_clip", "tubby_man_talk_0_anim_clip",
                                                       "tubby_man_talk_1_anim_clip"};
const std::vector<std::string> help_lib::s_funny_clips{"funny_man_listen_0_anim_clip", "funny_man_talk_0_anim_clip"};
const std::vector<std::string> help_lib::s_tick_clips{"tick_anim_idle", "tick_anim_squirm"};
const std::vector<std::string> help_lib::s_worm_clips{"worm_anim_idle", "worm_anim_idle2"};
const std::vector<std::string> help_lib::s_egg_larvae_clips{"egg_larvae_anim_idle"};
const std::vector<std::string> help_lib::s_fish_clips{"fish_anim_idle", "fish_anim_panic"};
const std::vector<std::string> help_lib::s_louse_clips{"louse_anim_idle", "louse_anim_panic"};
const std::vector<std::string> help_lib::s_finger_clips{"finger_anim_twitch", "finger_anim_twitch2",
                                                        "finger_anim_twitch3"};
const std::vector<std::string> help_lib::s_ear_clips{"ear_anim_idle"};
// Positions do not follow the numbers in the names: funny_anim_pain is at 4 and funny_anim_pain2
// at 6. Inserting a name shifts the index of those after it.
const std::vector<std::string> help_lib::s_clown_clips{
    "funny_anim_chase",   "funny_anim_roar",  "funny_anim_retreat", "funny_anim_chewing", "funny_anim_pain",
    "funny_anim_retreat_pain", "funny_anim_pain2", "funny_anim_roar2", "funny_anim_waiting", "funny_anim_death"};
const std::vector<std::string> help_lib::s_tubby_end_clips{"tubby_end_anim_idle", "tubby_end_anim_pain"};
// Stores addresses, not copies. Index 3 leads to a list of three names and index 4 to one of two,
// so bounds must come from the list pointed at.
const std::array<const std::vector<std::string>*, 5> help_lib::s_patient_clips{
    &s_old_lady_clips, &s_pica_clips, &s_fisherman_clips, &s_tubby_clips, &s_funny_clips};

}  // namespace pellimor
