/*
 * Turns one language asset's JSON text into optional string arrays, one per language.
 * from_json_text walks the member names by index and stores each array through member, so both
 * tables must keep the same order.
 */
#include "settings/language_file.hpp"

#include <nlohmann/json.hpp>

#include "platform/io/json_text.hpp"
#include "platform/scene/data_error.hpp"

namespace pellimor {

// The index is not checked: it must lie in 0..c_language_count - 1. The reference points into this
// object and is valid only as long as it lives.
std::optional<std::vector<std::string>>& language_file::member(int language) {
  std::optional<std::vector<std::string>>* members[c_language_count] = {
      &english, &chinese_simplified, &chinese_traditional, &russian, &spanish, &brazilian,
      &german,  &french,             &japanese,            &polish,  &korean,  &turkish};
  return *members[language];
}

language_file language_file::from_json_text(std::string_view text, const std::string& asset) {
  const std::string where = "language/" + asset;
  const nlohmann::json doc = engine::io::parse_json(text, where);
  if (!doc.is_object()) throw engine::data_error(where + ": expected one JSON object of string arrays");
  language_file f;
  for (int i = 0; i < c_language_count; ++i) {
    auto it = doc.find(c_member_names[i]);
    // A missing member is accepted and stays empty, but one present with the value null is not an
    // array and throws.
    if (it == doc.end()) continue;
    if (!it->is_array()) throw engine::data_error(where + ": member " + c_member_names[i] + " is not an array");
    std::vector<std::string> strings;
    strings.reserve(it->size());
    for (const auto& s : *it) {
      if (!s.is_string())
        throw engine::data_error(where + ": member " + c_member_names[i] + " holds something other than text");
      strings.push_back(s.get<std::string>());
    }
    f.member(i) = std::move(strings);
  }
  return f;
}

}  // namespace pellimor
