/*
 * Checks the instrument table while compiling and looks up an instrument's effect on a kind.
 */
#include "frame/instrument_table.hpp"

namespace pellimor {
namespace {

constexpr bool rows_hold_together() {
  if (k_instruments[c_empty_hand].name != "hand" || !k_instruments[c_empty_hand].object_template.empty()) return false;
  for (std::size_t i = 0; i < k_instruments.size(); ++i) {
    const auto& r = k_instruments[i];
    // instrument_of uses the id as an index, so a misplaced row would return another instrument's
    // record.
    if (static_cast<std::size_t>(r.id) != i || r.key < '0' || r.key > '9') return false;
    // The bound is the number of rows with a slot; with the duplicate test below, the slots must
    // fill 0 to 4 without gaps.
    if (r.save_slot >= c_description_slots) return false;
    for (std::size_t j = 0; j < i; ++j) {
      const auto& o = k_instruments[j];
      if (o.key == r.key || o.name == r.name || (r.save_slot >= 0 && o.save_slot == r.save_slot)) return false;
    }
    for (std::size_t a = 0; a < r.effects.size(); ++a)
      for (std::size_t b = 0; b < a; ++b)
        if (r.effects[a].kind == r.effects[b].kind) return false;
  }
  return true;
}
static_assert(rows_hold_together(), "each row at its id, the hand first, keys, names, slots and kinds once each");

// Lives as long as the program, so effect_of can return a reference to it.
const kind_effect k_no_effect{};

}  // namespace

const kind_effect& effect_of(int id, thing_type kind) {
  for (const auto& e : instrument_of(id).effects)
    if (e.kind == kind) return e;
  return k_no_effect;
}

}  // namespace pellimor
