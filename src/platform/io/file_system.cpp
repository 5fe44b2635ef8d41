#include "platform/io/file_system.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/io/player_files.hpp"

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
int& sync_count() {
  static int n = 0;
  return n;
}

// The browser keeps files in memory: the page copies the data folder into the browser's own
// store (IndexedDB) after each save, so that a reload right after it finds it.
void flush_to_browser_store() {
#ifdef __EMSCRIPTEN__
  EM_ASM({ if (Module.saveStore) Module.saveStore.flush(); });
#endif
}
}  // namespace

std::filesystem::path persistent_data_path() {
  auto& p = data_path();
  if (p.empty()) {
    // Never a folder the player did not choose: without one, saving is off (and said).
    std::string why;
    if (const char* env = std::getenv("PELLIMOR_DATA_DIR"); env && *env)
      p = env;
    else
      p = platform_data_folder(&why);
    prepare_data_folder(p, why);
  }
  return p;
}

void set_persistent_data_path(const std::filesystem::path& p) {
  data_path() = p;
  if (!p.empty()) prepare_data_folder(p);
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

bool write_text_atomic(const std::filesystem::path& p, std::string_view text, std::string* why) {
  auto failed = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  auto failed_errno = [&](const std::string& what) { return failed(what + ": " + std::strerror(errno)); };
  const auto folder = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
    return failed("the data folder " + folder.string() + " is a file, not a folder");
  auto tmp = p;
  tmp += ".tmp";
  // A save that was cut short leaves its temporary behind; it goes, whatever it is (a link too,
  // which would otherwise be written through), before the new one is made.
  if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return failed_errno("cannot clear " + tmp.string());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return failed_errno("cannot write " + tmp.string());
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n <= 0) {
      const std::string reason = std::string("cannot write ") + tmp.string() + ": " + std::strerror(n < 0 ? errno : ENOSPC);
      ::close(fd);
      ::unlink(tmp.c_str());
      return failed(reason);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string reason = "cannot flush " + tmp.string() + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return failed(reason);
  }
  if (fail_before_rename()) return failed("stopped before the rename");  // the temporary stays, as after a crash
  if (std::rename(tmp.c_str(), p.c_str()) != 0) {
    const std::string reason = "cannot replace " + p.string() + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return failed(reason);
  }
  // The rename lives in the folder: until the folder is flushed a power cut may undo it.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    if (::fsync(dir) == 0) ++sync_count();
    ::close(dir);
  }
  flush_to_browser_store();
  return true;
}

namespace control {
void set_fail_before_rename(bool fail) { fail_before_rename() = fail; }
int folder_syncs() { return sync_count(); }
}

}  // namespace engine::io
