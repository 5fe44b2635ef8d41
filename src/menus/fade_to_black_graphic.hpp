#pragma once
// The black overlay that closes a scene: hidden until a caller sets m_fade_time and shows it;
// it then darkens to opaque over that time, raises m_is_finished and stays black.
#include "menus/black_fade.hpp"

namespace pellimor {

class fade_to_black_graphic : public black_fade<fade_to_black_graphic, true> {};
// Instantiated in black_fade.cpp; declared only once the class is complete, as the base's cast
// to it needs.
extern template class black_fade<fade_to_black_graphic, true>;

}  // namespace pellimor
