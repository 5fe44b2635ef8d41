#pragma once
// A larva from a burst egg sack. Each time it appears it wriggles at its own pace.
#include "things/grabbable.hpp"

namespace pellimor {

class egg_larvae : public grabbable {
 public:
  void on_enable() override;
};

}  // namespace pellimor
