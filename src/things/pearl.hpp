#pragma once
// The pearl of the scallop. The flusher takes it even before it is plucked; flushing it away
// ends the step.
#include "things/grabbable.hpp"

namespace pellimor {

class pearl : public grabbable {
 public:
  void on_flush_completion() override;
};

}  // namespace pellimor
