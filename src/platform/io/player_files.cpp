/*
 * Reads and writes the player's files so that a failure costs a message, not the run.
 * prepare_data_folder decides whether saving is on, and save_player_file obeys that. A file that
 * cannot be read is renamed aside; if even that fails, its path is held back and later saves skip
 * it. The flag, the held-back paths and the messages already given live in one process-wide state,
 * which is used without a lock.
 */
#include "platform/io/player_files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <vector>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/log.hpp"
#include "platform/core/notices.hpp"
#include "platform/core/readable.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/file_system.hpp"

namespace engine::io {
namespace {
namespace fs = std::filesystem;

// Saving starts out on, so code that never calls prepare_data_folder can still save. The paths are
// compared as given: two spellings of one file count as two.
struct state {
  bool saving = true;
  std::set<std::string> said;             // folder problems already reported
  std::set<fs::path> held_back;           // damaged files that could not be moved aside
  std::map<fs::path, std::string> failing;  // files whose last save failed, and why
};
state& st() {
  static state s;
  return s;
}

std::string shown(const fs::path& p) { return readable(p.string(), 300); }

// Looks at the entry itself, so a link to a folder does not count as a folder.
bool is_folder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(p, ec));
}

// Only the copies this game made, and only files: a folder someone put there is not ours to delete.
void prune_damaged_copies(const fs::path& p) {
  const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
  // The whole file name is part of the prefix, so copies of "a.json.tmp" are not counted among
  // those of "a.json".
  const std::string prefix = p.filename().string() + ".damaged-";
  std::vector<fs::path> copies;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    std::error_code ec2;
    if (name.rfind(prefix, 0) == 0 && fs::is_regular_file(e.symlink_status(ec2))) copies.push_back(e.path());
  }
  // The time in the names sorts them oldest first.
  std::sort(copies.begin(), copies.end());
  // With five copies and three kept, indexes 0 and 1 are removed. Adding to i, rather than
  // subtracting from the size, avoids unsigned wrap when there are fewer than three.
  for (std::size_t i = 0; i + c_damaged_copies_kept < copies.size(); ++i) fs::remove(copies[i], ec);
}

// Local time with fixed-width fields from year down to second, so text order follows clock order.
std::string stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &t);
  return buf;
}

// A temporary or a target that is a folder would block every save.
void clear_the_way(const fs::path& p, const player_file& what) {
  fs::path tmp = p;
  tmp += ".tmp";
  if (is_folder(tmp)) {
    std::error_code ec;
    std::string why;
    // remove deletes a folder only when it is empty; one with contents fails here and is moved
    // aside whole instead.
    if (fs::remove(tmp, ec))
      log::warning(shown(tmp) + " was an empty folder in the way of saving the " + what.log_name + "; it is removed");
    else if (auto copy = keep_damaged_copy(tmp, &why))
      log::warning(shown(tmp) + " was a folder in the way of saving the " + what.log_name + "; it is moved to " + shown(*copy));
  }
  // This may put p into held_back, so the caller has to look there again afterwards.
  if (is_folder(p)) player_file_damaged(p, what, "it is a folder, not a file");
}

}  // namespace

fs::path platform_data_folder(std::string* why) {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  // The XDG rules: a variable that is empty or not an absolute path counts as unset.
  auto absolute_env = [](const char* name) {
    const char* v = std::getenv(name);
    fs::path p = v && *v ? fs::path(v) : fs::path();
    return p.is_absolute() ? p : fs::path();
  };
  fs::path base = absolute_env("XDG_DATA_HOME");
  if (base.empty()) {
    fs::path home = absolute_env("HOME");
    // The user database is asked only when HOME gives nothing usable, and its answer must be
    // absolute too.
    if (home.empty())
      if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') home = pw->pw_dir;
    if (!home.empty()) base = home / ".local" / "share";
  }
  if (base.empty()) {
    if (why) *why = "neither XDG_DATA_HOME nor HOME names an absolute folder";
    return {};
  }
  return base / "pellimor" / "pellimor";
#elif defined(__EMSCRIPTEN__)
  // Where the page mounts the browser's store (IndexedDB) before the game starts.
  (void)why;
  return "/save";
#else
  // SDL allocates this string, so it is copied into a path and then released with SDL_free.
  char* pref = SDL_GetPrefPath("pellimor", "pellimor");
  if (!pref) {
    if (why) *why = SDL_GetError();
    return {};
  }
  fs::path p = pref;
  SDL_free(pref);
  return p;
#endif
}

void prepare_data_folder(const fs::path& folder, const std::string& why_none) {
  auto& s = st();
  // Saving is off until each check has passed, so every failing path below leaves it off.
  s.saving = false;
  std::string reason;
  if (folder.empty()) {
    reason = why_none.empty() ? "none was found" : why_none;
  } else {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      if (fs::exists(fs::symlink_status(folder, ec)))
        reason = "it is a file, not a folder";
      else if (!fs::create_directories(folder, ec) && ec)
        reason = "it cannot be made: " + ec.message();
    }
    // Making or renaming a file in a folder needs both write and search permission on it.
    if (reason.empty() && ::access(folder.c_str(), W_OK | X_OK) != 0)
      reason = std::string("it cannot be written: ") + std::strerror(errno);
  }
  if (reason.empty()) {
    s.saving = true;
    return;
  }
  const std::string where = folder.empty() ? std::string("no data folder") : "the data folder " + shown(folder);
  const std::string line = where + ": " + reason + "; progress, options and achievements are not saved this run";
  // The full line is the key: the same problem is told once, while another folder or reason is
  // told again.
  if (!s.said.insert(line).second) return;
  notices::post(line, (folder.empty() ? std::string("找不到存档文件夹") : "存档文件夹 " + shown(folder) + " 无法使用") +
                          "（" + reason + "）。本次游戏不保存进度和设置。");
}

bool saving_enabled() { return st().saving; }

std::optional<std::string> read_player_file(const fs::path& p, const player_file& what) {
  // Without a data folder the name alone would be read from wherever the game was started.
  if (!p.has_parent_path()) return std::nullopt;
  file_text r = read_file(p, limits::c_player_file);
  if (r) return std::move(r.text);
  // A missing file is the normal first run and gives no message; any other fault moves the file
  // aside.
  if (r.fault != read_fault::missing) player_file_damaged(p, what, r.reason);
  return std::nullopt;
}

void player_file_damaged(const fs::path& p, const player_file& what, const std::string& reason) {
  auto& s = st();
  // A file already held back has been reported, and trying to move it again would only repeat the
  // message.
  if (s.held_back.count(p)) return;
  std::string why;
  const std::string head = std::string("the ") + what.log_name + " file " + shown(p) + " cannot be read (" + readable(reason, 600) + ")";
  if (auto copy = keep_damaged_copy(p, &why)) {
    notices::post(head + "; it is kept as " + shown(*copy) + " and " + what.fallback,
                  std::string(what.screen_name) + "文件无法读取，已另存为 " + shown(*copy) + "。" + what.screen_fallback);
    return;
  }
  // From here on save_player_file refuses this path, so the unreadable original is not
  // overwritten.
  s.held_back.insert(p);
  notices::post(head + " nor moved aside (" + why + "); it is left as it is and not written this run",
                std::string(what.screen_name) + "文件无法读取，也无法另存（" + why + "）。本次不会覆盖它。");
}

bool save_player_file(const fs::path& p, std::string_view text, const player_file& what) {
  auto& s = st();
  if (!s.saving || s.held_back.count(p)) return false;
  clear_the_way(p, what);
  // Checked a second time because clear_the_way may just have failed to move a folder away from p.
  if (s.held_back.count(p)) return false;
  std::string why;
  if (write_text_atomic(p, text, &why)) {
    // erase returns 1 only if the last save had failed, so ordinary saves log nothing. It also
    // lets the next failure be reported again.
    if (s.failing.erase(p) > 0) log::info(shown(p) + " is saved again");
    return true;
  }
  // emplace leaves an existing entry alone, so repeated failures stay quiet even when the reason
  // differs.
  if (s.failing.emplace(p, why).second)
    notices::post("the " + std::string(what.log_name) + " cannot be saved: " + why + " (said once, until a save succeeds)",
                  std::string(what.screen_name) + "无法保存（" + why + "）。");
  return false;
}

// Uses a rename within the same folder, so no contents are copied and it works for folders as well
// as files.
std::optional<fs::path> keep_damaged_copy(const fs::path& p, std::string* why) {
  const fs::path base = fs::path(p).concat(".damaged-" + stamp());
  // More within the same second are numbered after the highest there, so that the names still
  // sort oldest first once older ones are gone.
  int highest = 0;
  // The unnumbered name counts as 1, so the second copy in a second gets "-002". If "-002" and
  // "-004" are there, the next is "-005": gaps are not refilled.
  std::error_code ec;
  const std::string name = base.filename().string();
  for (const auto& e : fs::directory_iterator(base.has_parent_path() ? base.parent_path() : fs::path("."), ec)) {
    const std::string other = e.path().filename().string();
    if (other == name) highest = std::max(highest, 1);
    if (other.size() == name.size() + 4 && other.rfind(name + "-", 0) == 0)
      highest = std::max(highest, std::atoi(other.c_str() + name.size() + 1));
  }
  fs::path target = base;
  if (highest > 0) {
    char n[16];
    // Zero padding keeps text order equal to number order, "-009" before "-010", and gives the
    // four extra characters the scan above looks for.
    std::snprintf(n, sizeof n, "-%03d", std::min(highest + 1, 999));
    target = fs::path(base).concat(n);
  }
  if (std::rename(p.c_str(), target.c_str()) != 0) {
    if (why) *why = std::strerror(errno);
    return std::nullopt;
  }
  // Runs after the rename so that the new copy is counted among those kept.
  prune_damaged_copies(p);
  return target;
}

namespace control {
// Saving returns to its default of on, too.
void reset_player_files() { st() = {}; }
}  // namespace control

}  // namespace engine::io
