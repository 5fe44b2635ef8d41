#pragma once
// A marker inside a splattable thing: its position and up direction are where and which way
// the thing's splats are thrown onto the wall when it first runs.
#include "platform/scene/component.hpp"

namespace pellimor {

class splat_origin : public engine::component {};

}  // namespace pellimor
