#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// The player's persistent data folder: set by --data-dir, else PELLIMOR_DATA_DIR, else the
// platform's data folder (see player_files.hpp; files are read with read_file).
std::filesystem::path persistent_data_path();
void set_persistent_data_path(const std::filesystem::path& p);

bool create_folder(const std::filesystem::path& p);
bool exists(const std::filesystem::path& p);
// Writes to a temporary file in the same folder (clearing one a cut-short save left), flushes
// it, renames it over the target and flushes the folder, so the old file survives any failure
// and the new one a power cut. Returns false (and leaves the target untouched) on error, with
// the reason in `why` when given.
bool write_text_atomic(const std::filesystem::path& p, std::string_view text, std::string* why = nullptr);

namespace control {
// Tests simulate a crash after the temporary file is written and before the rename.
void set_fail_before_rename(bool fail);
// How many saves have flushed their folder so far.
int folder_syncs();
}

}  // namespace engine::io
