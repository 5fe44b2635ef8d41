#pragma once
#include <array>
#include <string>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "frame/instrument_table.hpp"

namespace pellimor {

// The player's progress through the play-through, read from "pdata.colon" when the scene's
// instance is created and written back by whoever changes it.
class persistent_data : public generic_singleton<persistent_data> {
 public:
  static constexpr const char* c_file_name = "pdata.colon";

  int m_seq = 0;                               // level-sequence position, 0..25
  std::array<std::array<int, 2>, 5> m_prog{};  // per level: ailments cleared, ailments present
  std::array<int, c_description_slots> m_wh{};  // per instrument's save slot: description shown
  std::vector<int> m_sa;                       // per object kind: scanned

  void awake() override;

  // Loads the saved record; anything missing, unreadable or damaged gives a new game.
  void read_p_file();
  // Saves the whole record; the previous save survives a failed write. False on failure.
  bool write_p_file();
  // A new game; the record of kinds already scanned is kept.
  void set_default_values();
  void print_p_data() const;
};

}  // namespace pellimor
