/*
 * Tries the store connection, then loads the saved options into game_options' static fields at
 * awake.
 */
#include "settings/game_options_loader.hpp"

#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "settings/game_options.hpp"

namespace pellimor {

void game_options_loader::awake() {
  help_lib::try_connect_store();
  game_options::read_options_file();
}

}  // namespace pellimor
