/*
 * Finds the player's data folder and reads and writes whole files. The folder is worked out on
 * first request and then kept in a shared static, unless it was set beforehand. Reading and
 * writing report failure through their return values.
 */
#include "platform/io/file_system.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine::io {
namespace {
std::filesystem::path& data_path() {
  static std::filesystem::path p;
  return p;
}
bool& fail_before_rename() {
  static bool f = false;
  return f;
}
}  // namespace

std::filesystem::path persistent_data_path() {
  auto& p = data_path();
  // An empty path means not chosen yet, so setting an empty path makes the next call search again.
  if (p.empty()) {
    if (const char* env = std::getenv("PELLIMOR_DATA_DIR"); env && *env) {
      p = env;
    } else if (char* pref = SDL_GetPrefPath("pellimor", "pellimor")) {
      // The path takes its own copy of the string, so SDL's buffer can be freed straight after.
      p = pref;
      SDL_free(pref);
    } else {
      p = std::filesystem::current_path() / "pellimor_data";
    }
    create_folder(p);
  }
  return p;
}

void set_persistent_data_path(const std::filesystem::path& p) {
  data_path() = p;
  if (!p.empty()) create_folder(p);
}

bool create_folder(const std::filesystem::path& p) {
  std::error_code ec;
  // create_directories returns false when the folder already exists, so that case is answered
  // first as a success.
  if (std::filesystem::is_directory(p, ec)) return true;
  return std::filesystem::create_directories(p, ec);
}

bool exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

std::optional<std::string> read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool write_text_atomic(const std::filesystem::path& p, std::string_view text) {
  auto tmp = p;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    // A write may take fewer bytes than asked for, so the loop moves on by the count returned
    // until none are left.
    ssize_t n = ::write(fd, data, left);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // The data is flushed to disk before the rename, so the target name does not come to point at
  // contents that a crash could still lose.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (fail_before_rename()) return false;  // the temporary stays behind, as after a crash
  if (std::rename(tmp.c_str(), p.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

namespace control {
void set_fail_before_rename(bool fail) { fail_before_rename() = fail; }
}

}  // namespace engine::io
