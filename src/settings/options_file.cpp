/*
 * Converts the saved options to JSON text and back through a single table that pairs each name
 * with a member pointer. Writing and reading both walk that table, so they agree on spelling, and
 * an option is saved and restored only if it has a row there.
 */
#include "settings/options_file.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/io/json_int.hpp"
#include "platform/io/json_text.hpp"

namespace pellimor {
namespace {

using nlohmann::ordered_json;
using member = std::pair<const char*, int options_file::*>;

// Rows are written in this order, because ordered_json keeps insertion order. Changing a name here
// makes a value saved under the old name read as 0.
constexpr member k_members[] = {
    {"look_sensitivity", &options_file::look_sensitivity},
    {"invert_x", &options_file::invert_x},
    {"invert_y", &options_file::invert_y},
    {"dithering", &options_file::dithering},
    {"windowed", &options_file::windowed},
    {"window_width", &options_file::window_width},
    {"window_height", &options_file::window_height},
    {"vsync", &options_file::vsync},
    {"music_volume", &options_file::music_volume},
    {"sound_volume", &options_file::sound_volume},
    {"language", &options_file::language},
};

}  // namespace

std::string options_file::to_json_text() const {
  ordered_json doc = ordered_json::object();
  for (const auto& [name, field] : k_members) doc[name] = this->*field;
  return doc.dump(4) + "\n";
}

std::optional<options_file> options_file::from_json_text(std::string_view text, std::string* why) {
  engine::io::json_fault fault;
  auto doc = engine::io::try_parse_ordered_json(text, &fault);
  if (!doc || !doc->is_object()) {
    if (why) *why = doc ? "not a JSON object" : fault.brief();
    return std::nullopt;
  }
  options_file f;
  for (const auto& [name, field] : k_members) {
    auto it = doc->find(name);
    // f starts with zeros, so skipping an absent member leaves it at 0.
    if (it == doc->end()) continue;
    if (!engine::io::json_int(*it, f.*field)) {
      if (why) *why = std::string(name) + " is not a whole number";
      return std::nullopt;
    }
  }
  return f;
}

}  // namespace pellimor
