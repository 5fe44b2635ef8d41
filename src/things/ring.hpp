#pragma once
// The old lady's ring: flushing it away ends the step.
#include "things/grabbable.hpp"

namespace pellimor {

class ring : public grabbable {
 public:
  void on_flush_completion() override;
};

}  // namespace pellimor
