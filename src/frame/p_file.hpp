#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/instrument_table.hpp"

namespace pellimor {

// The saved form of the progress record ("pdata.colon"): one JSON object, members in this
// order, read by name.
struct p_file {
  int seq = 0;
  std::array<int, 2> prog0{0, 0};
  std::array<int, 2> prog1{0, 0};
  std::array<int, 2> prog2{0, 0};
  std::array<int, 2> prog3{0, 0};
  std::array<int, 2> prog4{0, 0};
  std::array<int, c_description_slots> wh{};  // per instrument's save slot: description shown
  std::vector<int> sa;  // as read; the record checks its length

  // Pretty-printed JSON.
  std::string to_json_text() const;
  // Nothing when the text is not one JSON object (with the reason, line and column in `why`). A
  // member that is missing, shorter than its length or holds anything but 32-bit integers keeps
  // its default; longer arrays are cut to their length (except `sa`, which is kept whole for the
  // record to judge).
  static std::optional<p_file> from_json_text(std::string_view text, std::string* why = nullptr);
};

}  // namespace pellimor
