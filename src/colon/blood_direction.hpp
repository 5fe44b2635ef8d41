#pragma once
// A marker inside a thing: its position is where the thing's blood fountain stands, its up
// direction the way the fountain points and the way the thing leaves the wall when plucked.
#include "platform/scene/component.hpp"

namespace pellimor {

class blood_direction : public engine::component {};

}  // namespace pellimor
