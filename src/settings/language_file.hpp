#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/language_type.hpp"

namespace pellimor {

// What one language asset holds: a string array per language, matched by member name.
// A member the asset does not have stays empty (absent).
struct language_file {
  // Member names in language_type order (the record spells chinese_simplified in full).
  static constexpr std::array<const char*, c_language_count> c_member_names{
      "english", "chinese_simplified", "chinese_traditional", "russian", "spanish", "brazilian",
      "german",  "french",             "japanese",            "polish",  "korean",  "turkish"};

  std::optional<std::vector<std::string>> english;
  std::optional<std::vector<std::string>> chinese_simplified;
  std::optional<std::vector<std::string>> chinese_traditional;
  std::optional<std::vector<std::string>> russian;
  std::optional<std::vector<std::string>> spanish;
  std::optional<std::vector<std::string>> brazilian;
  std::optional<std::vector<std::string>> german;
  std::optional<std::vector<std::string>> french;
  std::optional<std::vector<std::string>> japanese;
  std::optional<std::vector<std::string>> polish;
  std::optional<std::vector<std::string>> korean;
  std::optional<std::vector<std::string>> turkish;

  // The member of a language_type value, in table order.
  std::optional<std::vector<std::string>>& member(int language);

  // Throws engine::data_error naming the asset when the text is not one JSON object or a
  // language member is not an array of strings.
  static language_file from_json_text(std::string_view text, const std::string& asset);
};

}  // namespace pellimor
