#pragma once
// A chunk of the fourth patient's big ailment. Placed in the scene it drops onto the wall,
// settles and hides at once; the ailment's explosion shows it again, and from then on it rides
// the wall like any settled thing. Flushing it away ends the step.
#include "things/grabbable.hpp"

namespace pellimor {

class tubby_gib : public grabbable {
 public:
  bool m_has_started = false;

  void awake() override;
  void on_dynamic_update() override;
  void on_flush_completion() override;
};

}  // namespace pellimor
