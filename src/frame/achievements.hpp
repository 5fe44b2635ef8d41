#pragma once
// The store calls: the game's achievements through the store client. Each call does nothing
// unless the client was started; a failing client never stops the game.
#include <cstdint>
#include <string>

#ifndef PELLIMOR_STORE_APP_ID
#define PELLIMOR_STORE_APP_ID 3141590u
#endif

namespace pellimor::help_lib {

inline const std::string s_ach_good_end = "ACH_GOOD_ENDING";
inline const std::string s_ach_bad_end = "ACH_BAD_ENDING";
inline const std::string s_ach_oops = "ACH_OOPS";
inline const std::string s_ach_scanners = "ACH_SCANNERS";
// The store's identifier of this game; a build setting (PELLIMOR_STORE_APP_ID).
inline std::uint32_t s_store_app_id = PELLIMOR_STORE_APP_ID;
// True while the game is connected to the store client (on a desktop, the local achievements
// file).
inline bool s_store_connected = false;

void try_connect_store();
void try_disconnect_store();
void try_unlock_achievement(const std::string& id);
void try_clear_achievement(const std::string& id);
void try_clear_all_achievements();
void shutdown_game();

}  // namespace pellimor::help_lib
