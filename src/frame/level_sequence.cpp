/*
 * Reads the scene order from a JSON asset, checks it strictly and finds the entry where the saved
 * progress stands. get_level_sequence takes its list from level_sequence, which loads the file on
 * first use through parse_level_sequence and keeps the result. Any fault in the file throws a data
 * error that names the file and the member.
 */
#include "frame/level_sequence.hpp"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "frame/persistent_data.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"

namespace pellimor {
namespace {

constexpr const char* k_resource = "level_sequence";

[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& what) {
  throw engine::data_error(file + ": " + where + ": " + what);
}

// An empty result means only that the member is absent, because one that is present but empty or
// not a string is a fault.
std::string text_member(const nlohmann::json& e, const char* name, const std::string& file, const std::string& where) {
  const auto it = e.find(name);
  if (it == e.end()) return {};
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    fail(file, where + "." + name, "expected the name of a scene");
  return it->get<std::string>();
}

}  // namespace

std::vector<sequence_entry> help_lib::parse_level_sequence(const nlohmann::json& doc, const std::string& file) {
  if (!doc.is_object()) fail(file, "the file", "expected one JSON object");
  // "_" is accepted and ignored, here and inside each entry; any other unknown key stops the load,
  // so a misspelt member is reported rather than silently dropped.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "sequence" && it.key() != "_") fail(file, it.key(), "unknown member");
  const auto list = doc.find("sequence");
  // Refusing an empty list guarantees the entry 0 that get_level_sequence falls back on.
  if (list == doc.end() || !list->is_array() || list->empty())
    fail(file, "sequence", "expected a list of at least one entry");
  std::vector<sequence_entry> out;
  out.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& e = (*list)[i];
    const std::string where = "sequence[" + std::to_string(i) + "]";
    if (!e.is_object()) fail(file, where, "expected an object");
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "scene" && it.key() != "gameplay_scene" && it.key() != "level" && it.key() != "_")
        fail(file, where + "." + it.key(), "unknown member");
    sequence_entry entry;
    entry.scene = text_member(e, "scene", file, where);
    if (entry.scene.empty()) fail(file, where + ".scene", "expected the name of a scene");
    entry.gameplay_scene = text_member(e, "gameplay_scene", file, where);
    if (const auto level = e.find("level"); level != e.end()) {
      // Read wide: a narrowing read would wrap 4294967297 round to level 1.
      if (!level->is_number_integer() || level->get<std::int64_t>() < 1 || level->get<std::int64_t>() > c_level_count)
        fail(file, where + ".level", "expected a level from 1 to " + std::to_string(c_level_count));
      // Level 1 in the file becomes 0 and 5 becomes 4; an entry without the member keeps -1.
      entry.level = static_cast<int>(level->get<std::int64_t>()) - 1;
    }
    out.push_back(std::move(entry));
  }
  return out;
}

const std::vector<sequence_entry>& help_lib::level_sequence() {
  // Runs once, on the first call. If it throws, nothing is kept and the next call tries again.
  static const std::vector<sequence_entry> sequence = [] {
    const auto file = engine::resources::find_text(k_resource);
    if (!file) throw engine::data_error(std::string(k_resource) + ".json: not found in the assets");
    const auto doc = engine::resources::load_json(k_resource);
    if (!doc) throw engine::data_error(file->string() + ": cannot be read");
    return parse_level_sequence(*doc, file->string());
  }();
  return sequence;
}

const sequence_entry& help_lib::get_level_sequence() {
  const auto& sequence = level_sequence();
  persistent_data* pd = persistent_data::get();
  int seq = pd ? pd->m_seq : 0;
  // A position past the end, such as one saved with a longer sequence, restarts at the first
  // entry.
  if (seq < 0 || seq >= static_cast<int>(sequence.size())) seq = 0;
  return sequence[static_cast<std::size_t>(seq)];
}

}  // namespace pellimor
