/*
 * Wraps the store client behind s_store_connected: connecting sets it, disconnecting clears it,
 * and the achievement calls return at once while it is false.
 */
#include "frame/achievements.hpp"

#include "platform/display/display.hpp"
#include "platform/store/store_client.hpp"

namespace pellimor {

void help_lib::try_connect_store() {
  if (s_store_connected) return;
  try {
    // An exception counts as not connected, so the game carries on and a later call can try again.
    s_store_connected = engine::store::init(s_store_app_id, true);
  } catch (...) {
    s_store_connected = false;
  }
}

void help_lib::try_disconnect_store() {
  if (!s_store_connected) return;
  engine::store::shutdown();
  s_store_connected = false;
}

void help_lib::try_unlock_achievement(const std::string& id) {
  if (!s_store_connected) return;
  bool achieved = false;
  // Stops when the state cannot be read or the achievement is already held, so stats are stored
  // only after a new unlock.
  if (!engine::store::get_achievement(id, achieved) || achieved) return;
  if (engine::store::set_achievement(id)) engine::store::store_stats();
}

void help_lib::try_clear_achievement(const std::string& id) {
  if (!s_store_connected) return;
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
  try_disconnect_store();
  engine::display::quit();
}

}  // namespace pellimor
