#pragma once
// Loose or pluckable objects and creatures. While on the wall or settled it rides the
// pulsating colon; while loose it settles (or is flushed away); while held it does nothing.
#include "things/thing.hpp"

namespace pellimor {

class grabbable : public thing {
 public:
  void awake() override;
  void fixed_update() override;
};

}  // namespace pellimor
