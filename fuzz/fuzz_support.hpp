#pragma once
// Shared by the fuzz harnesses: each feeds one input to a real loader of the game. A data error
// (or a loader's own refusal) is the expected answer to bad input; anything else that escapes,
// and every sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/io/json_text.hpp"

namespace fuzz {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Parsed as the game parses every file (nesting bounded); a discarded document when the bytes
// are not JSON.
inline nlohmann::json json_of(const std::uint8_t* data, std::size_t size) {
  auto j = engine::io::try_parse_json(text_of(data, size));
  return j ? std::move(*j) : nlohmann::json(nlohmann::json::value_t::discarded);
}

// Warnings about bad input are expected by the thousand: they go nowhere.
inline void quiet_log() {
  static const bool once = [] {
    engine::log::set_sink([](std::string_view, std::string_view) {});
    return true;
  }();
  (void)once;
}

}  // namespace fuzz
