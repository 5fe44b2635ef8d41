#pragma once
// What the player must be told about their own files (a damaged save kept aside, a data folder
// that cannot be written): one line in the log, in English, and a text on screen, in the
// player's language, shown over whatever scene is up.
#include <string>
#include <string_view>
#include <vector>

namespace engine::notices {

void post(std::string_view log_line, const std::string& screen_text);
// The screen texts not yet shown, oldest first; the interface takes them.
std::vector<std::string> take_pending();
// The screen texts posted in this run (the latest few dozen).
const std::vector<std::string>& posted();

namespace control {
void reset();
}

}  // namespace engine::notices
