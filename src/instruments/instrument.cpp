#include "instruments/instrument.hpp"

namespace pellimor {

instrument* instrument::find(int _weapon_id) {
  if (!is_instrument(_weapon_id)) return nullptr;
  return s_instruments[static_cast<std::size_t>(_weapon_id)];
}

void instrument::attach(int _weapon_id, instrument* _instrument) {
  if (!is_instrument(_weapon_id)) return;
  s_instruments[static_cast<std::size_t>(_weapon_id)] = _instrument;
}

// As with the singletons, destroying any instance of an instrument empties its slot.
void instrument::detach(int _weapon_id) {
  if (!is_instrument(_weapon_id)) return;
  s_instruments[static_cast<std::size_t>(_weapon_id)] = nullptr;
}

}  // namespace pellimor
