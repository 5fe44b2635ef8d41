/*
 * Keeps a valid instrument request for the play state and ignores ids out of range.
 */
#include "frame/level_step.hpp"

#include "frame/instrument_table.hpp"

namespace pellimor {

void level_step::OnClick_Instrument(int index) {
  if (index < c_empty_hand || index > c_instrument_count) return;
  m_next_instrument = index;
}

}  // namespace pellimor
