#pragma once
// The scene fields every instrument shares, for the registration in each instrument's own file:
// where it rests stowed and where it works.
#include "platform/scene/registry.hpp"

namespace pellimor {

template <class T> void held_instrument_fields(engine::field_table<T>& f) {
  f.field("m_start_position", &T::m_start_position);
  f.field("m_end_position", &T::m_end_position);
}

}  // namespace pellimor
