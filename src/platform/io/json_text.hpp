#pragma once
// JSON from outside, parsed with its nesting bounded before any tree is built (the library's
// copies and comparisons recurse, so a deep enough document would take the stack with it). A
// fault names the file, the line and the column.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::io {

// Many times the deepest file the game ships.
inline constexpr int c_max_json_depth = 100;

struct json_fault {
  int line = 0;
  int column = 0;
  std::string reason;
  // "FILE:LINE:COLUMN: REASON"
  std::string describe(const std::string& file) const;
  // "line LINE, column COLUMN: REASON"
  std::string brief() const;
};

// Where the nesting first goes beyond max_depth, or nothing.
std::optional<json_fault> nesting_fault(std::string_view text, int max_depth = c_max_json_depth);

// nullopt with the fault filled in when the text is not JSON or nests too deeply.
std::optional<nlohmann::json> try_parse_json(std::string_view text, json_fault* fault = nullptr,
                                             int max_depth = c_max_json_depth);
std::optional<nlohmann::ordered_json> try_parse_ordered_json(std::string_view text, json_fault* fault = nullptr,
                                                             int max_depth = c_max_json_depth);
// The same, but a fault is a data error naming the file.
nlohmann::json parse_json(std::string_view text, const std::string& file, int max_depth = c_max_json_depth);

}  // namespace engine::io
