/*
 * Keeps one process-wide record of the connection, the achieved ids and a log of calls, and
 * mirrors the ids in a JSON file. A successful init has to come first, since it loads the file.
 * After that, lookups and changes work on memory alone until store_stats writes the whole set out.
 * Shutdown does not save, and the next init reads the file again, so changes that were never
 * stored are lost.
 */
#include "platform/store/store_client.hpp"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/app/launch_options.hpp"
#include "platform/io/file_system.hpp"
#include "platform/io/json_text.hpp"
#include "platform/io/player_files.hpp"

namespace engine::store {
namespace {

const option_registration k_no_store("--no-store", false, "run without the store client (no achievements)");

#if defined(__ANDROID__)
constexpr bool k_platform_has_client = false;
#else
constexpr bool k_platform_has_client = true;
#endif

struct state {
  std::optional<bool> present_override;
  bool connected = false;
  std::uint32_t app_id = 0;
  std::set<std::string> achieved;
  std::vector<std::string> calls;
};
// A function-local static is built on first use, so it is ready even if another file's static
// initialiser calls in here.
state& st() {
  static state s;
  return s;
}

std::filesystem::path file_path() { return io::persistent_data_path() / c_file_name; }

const io::player_file k_achievements_file{"achievements", "成就记录", "the game goes on with none achieved",
                                          "已获得的成就从零开始。"};

// The file is the client's own record; a damaged one is kept aside and counts as nothing achieved.
void read_file() {
  auto& s = st();
  // Cleared before anything can fail, so each early return below leaves an empty set and not the
  // ids of an earlier connection.
  s.achieved.clear();
  const auto path = file_path();
  auto text = io::read_player_file(path, k_achievements_file);
  if (!text) return;
  io::json_fault fault;
  auto doc = io::try_parse_json(*text, &fault);
  if (!doc || !doc->is_object()) {
    io::player_file_damaged(path, k_achievements_file, doc ? "not a JSON object" : fault.brief());
    return;
  }
  auto it = doc->find("achievements");
  if (it == doc->end() || !it->is_object()) return;
  // Only a literal true counts: {"A": true, "B": 1, "C": false} loads just A.
  for (const auto& [id, value] : it->items())
    if (value.is_boolean() && value.get<bool>()) s.achieved.insert(id);
}

}  // namespace

bool client_present() {
  auto& s = st();
  // The override wins over both the platform default and the launch option, in either direction.
  if (s.present_override) return *s.present_override;
  return k_platform_has_client && !current_launch().has("--no-store");
}

bool init(std::uint32_t app_id, bool async_callbacks) {
  auto& s = st();
  if (s.connected) return true;
  if (!client_present() || app_id == 0) return false;
  s.connected = true;
  s.app_id = app_id;
  read_file();
  s.calls.push_back("init " + std::to_string(app_id) + (async_callbacks ? " async" : ""));
  return true;
}

void shutdown() {
  auto& s = st();
  if (!s.connected) return;
  s.connected = false;
  s.calls.push_back("shutdown");
}

bool initialised() { return st().connected; }

bool get_achievement(const std::string& id, bool& achieved) {
  auto& s = st();
  // On failure the caller's achieved is left as it was, so the return value has to be checked
  // first.
  if (!s.connected || id.empty()) return false;
  achieved = s.achieved.count(id) != 0;
  return true;
}

bool set_achievement(const std::string& id) {
  auto& s = st();
  if (!s.connected || id.empty()) return false;
  // Changes memory only. Setting an id twice leaves one entry in the set but two in the call log.
  s.achieved.insert(id);
  s.calls.push_back("set " + id);
  return true;
}

bool clear_achievement(const std::string& id) {
  auto& s = st();
  if (!s.connected || id.empty()) return false;
  s.achieved.erase(id);
  s.calls.push_back("clear " + id);
  return true;
}

bool store_stats() {
  auto& s = st();
  if (!s.connected) return false;
  // Logged before the write, so a failed save still shows up as "store".
  s.calls.push_back("store");
  nlohmann::ordered_json doc;
  doc["app_id"] = s.app_id;
  doc["achievements"] = nlohmann::ordered_json::object();
  // The set is sorted, so equal states give the same order in the file. A cleared id is left out,
  // not written as false.
  for (const auto& id : s.achieved) doc["achievements"][id] = true;
  const auto folder = io::persistent_data_path();
  io::create_folder(folder);
  return io::save_player_file(folder / c_file_name, doc.dump(4) + "\n", k_achievements_file);
}

namespace control {
void set_present(std::optional<bool> present) { st().present_override = present; }
const std::vector<std::string>& calls() { return st().calls; }
void clear_calls() { st().calls.clear(); }
// The achievements file stays on disk, so an init after this reads the stored ids back.
void reset() {
  auto& s = st();
  s.connected = false;
  s.app_id = 0;
  s.achieved.clear();
  s.calls.clear();
  s.present_override.reset();
}
}  // namespace control

}  // namespace engine::store
