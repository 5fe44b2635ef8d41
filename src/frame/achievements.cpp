#include "frame/achievements.hpp"

#include "platform/display/display.hpp"
#include "platform/store/store_client.hpp"

namespace pellimor {

void help_lib::try_init_steam() {
  if (s_steam) return;
  try {
    s_steam = engine::store::init(s_store_app_id, true);
  } catch (...) {
    s_steam = false;
  }
}

void help_lib::try_shutdown_steam() {
  if (!s_steam) return;
  engine::store::shutdown();
  s_steam = false;
}

void help_lib::try_unlock_achievement(const std::string& id) {
  if (!s_steam) return;
  bool achieved = false;
  if (!engine::store::get_achievement(id, achieved) || achieved) return;
  if (engine::store::set_achievement(id)) engine::store::store_stats();
}

void help_lib::try_clear_achievement(const std::string& id) {
  if (!s_steam) return;
  bool achieved = false;
  if (engine::store::get_achievement(id, achieved) && achieved) engine::store::clear_achievement(id);
}

void help_lib::try_clear_all_achievements() {
  try_clear_achievement(s_ach_good_end);
  try_clear_achievement(s_ach_bad_end);
  try_clear_achievement(s_ach_oops);
  try_clear_achievement(s_ach_scanners);
}

void help_lib::shutdown_game() {
  try_shutdown_steam();
  engine::display::quit();
}

}  // namespace pellimor
