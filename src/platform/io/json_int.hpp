#pragma once
// Whole numbers from files a player's machine keeps: anything that is not an integer the game's
// `int` can hold is refused rather than cut or wrapped.
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine::io {

inline bool json_int(const nlohmann::ordered_json& j, int& out) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  return false;
}

}  // namespace engine::io
