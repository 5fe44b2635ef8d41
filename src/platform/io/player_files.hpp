#pragma once
// The player's own files in the data folder (options, progress, achievements): read bounded, a
// damaged one kept aside for the player to look at rather than overwritten, and every failure
// said once, in the log and on screen, while the game goes on.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// How the messages name a file: "options" / "设置".
struct player_file {
  const char* log_name;
  const char* screen_name;
  const char* fallback;         // what the game does instead, for the log: "the game goes on with default options"
  const char* screen_fallback;  // the same on screen
};

// The newest damaged copies of each file that are kept; older ones go.
inline constexpr int c_damaged_copies_kept = 3;

// The folder the platform keeps the game's data in when none is given: on Linux
// $XDG_DATA_HOME/pellimor/pellimor when that names an absolute folder, else
// ~/.local/share/pellimor/pellimor. Empty, with the reason, when there is none.
std::filesystem::path platform_data_folder(std::string* why);
// Makes the data folder and checks that it can be written; if not, says so once, with the path
// and the reason, and the player's files are neither read nor written elsewhere: saving is off
// for the run.
void prepare_data_folder(const std::filesystem::path& folder, const std::string& why_none = {});
bool saving_enabled();

// The file's text. Missing: nothing, silently. A file that cannot be read whole (a folder, too
// large, unreadable) is damaged: kept aside and said, and nothing is returned.
std::optional<std::string> read_player_file(const std::filesystem::path& p, const player_file& what);
// The caller found the text unusable: the file is kept aside and that is said once.
void player_file_damaged(const std::filesystem::path& p, const player_file& what, const std::string& reason);
// Writes the file atomically, unless saving is off or a damaged file there could not be kept
// aside. A temporary or a target that is a folder is moved out of the way first. A failure is
// said once, and again only after a save of the file succeeded in between.
bool save_player_file(const std::filesystem::path& p, std::string_view text, const player_file& what);

// Moves a file aside next to itself as "NAME.damaged-YYYYMMDD-HHMMSS", keeping the newest
// c_damaged_copies_kept copies. The new path, or nothing with the reason.
std::optional<std::filesystem::path> keep_damaged_copy(const std::filesystem::path& p, std::string* why);

namespace control {
// Forgets what was said and which files are held back (tests).
void reset_player_files();
}  // namespace control

}  // namespace engine::io
