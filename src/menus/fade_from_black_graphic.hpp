#pragma once
// The black overlay every scene opens under: it starts opaque when the scene (or the overlay)
// is shown and clears over m_fade_time seconds, then raises m_is_finished. Callers set the
// duration before the scene's first frame and hide the overlay once it has finished.
#include "menus/black_fade.hpp"

namespace pellimor {

class fade_from_black_graphic : public black_fade<fade_from_black_graphic, false> {};
// Instantiated in black_fade.cpp; declared only once the class is complete, as the base's cast
// to it needs.
extern template class black_fade<fade_from_black_graphic, false>;

}  // namespace pellimor
