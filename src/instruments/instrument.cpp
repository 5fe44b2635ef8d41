#include "instruments/instrument.hpp"

namespace pellimor {

instrument* instrument::find(int _instrument_id) {
  if (!is_instrument(_instrument_id)) return nullptr;
  return s_instruments[static_cast<std::size_t>(_instrument_id)];
}

void instrument::attach(int _instrument_id, instrument* _instrument) {
  if (!is_instrument(_instrument_id)) return;
  s_instruments[static_cast<std::size_t>(_instrument_id)] = _instrument;
}

// As with the singletons, destroying any instance of an instrument empties its slot.
void instrument::detach(int _instrument_id) {
  if (!is_instrument(_instrument_id)) return;
  s_instruments[static_cast<std::size_t>(_instrument_id)] = nullptr;
}

}  // namespace pellimor
