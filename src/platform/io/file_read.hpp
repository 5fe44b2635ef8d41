#pragma once
// The one way the game reads a file from outside: a regular file, opened without following it
// into a device or a pipe, read only up to the limit of its kind. Anything else is refused
// whole, with one line that names the file and the reason.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::io {

// The most the game reads of each kind of file: many times what it ships, far below what could
// hurt a phone.
namespace limits {
inline constexpr std::size_t c_player_file = std::size_t{1} << 20;     // options, progress, achievements
inline constexpr std::size_t c_text_asset = std::size_t{8} << 20;      // scenes, templates, texts, levels, clips, scripts
inline constexpr std::size_t c_input_timeline = std::size_t{64} << 20;  // recorded or written input
inline constexpr std::size_t c_image = std::size_t{16} << 20;
inline constexpr std::size_t c_sound = std::size_t{64} << 20;
}  // namespace limits

enum class read_fault { none, missing, not_a_file, too_large, unreadable };

struct file_text {
  read_fault fault = read_fault::none;
  std::string text;
  std::string reason;  // "is a folder, not a file", empty when read
  std::string error;   // "FILE: reason"
  explicit operator bool() const { return fault == read_fault::none; }
};

file_text read_file(const std::filesystem::path& p, std::size_t limit);

// "1 MB", "64 KB", "300 bytes".
std::string size_text(std::size_t bytes);

namespace control {
// Tests: reading this file fails as if its permissions forbade it (an empty path: none).
void set_unreadable(const std::filesystem::path& p);
}  // namespace control

}  // namespace engine::io
