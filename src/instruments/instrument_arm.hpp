#pragma once
// The arm under the endoscope that carries the instruments: when it is created it makes each
// instrument of the instrument table from its template, as a child named after it, unless the
// arm already carries one of that name.
#include "platform/scene/component.hpp"

namespace pellimor {

class instrument_arm : public engine::component {
 public:
  void awake() override;
};

}  // namespace pellimor
