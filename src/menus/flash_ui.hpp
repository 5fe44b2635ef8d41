#pragma once
// A full-screen flash over the 3D view (the shotgun shell's explosion); hidden until a caller
// shows its object. Its content is scene content.
#include "frame/generic_singleton.hpp"

namespace pellimor {

class flash_ui : public generic_singleton<flash_ui> {
 public:
  void start() override;
};

}  // namespace pellimor
