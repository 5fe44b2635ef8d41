/*
 * Keeps one command in a function-local static, which set_current overwrites whole, so a reference
 * from current() shows the new values afterwards.
 */
#include "frame/player_command.hpp"

namespace pellimor {
namespace {
player_command& stored() {
  static player_command c;
  return c;
}
}  // namespace

const player_command& player_command::current() { return stored(); }

void player_command::set_current(const player_command& command) { stored() = command; }

}  // namespace pellimor
