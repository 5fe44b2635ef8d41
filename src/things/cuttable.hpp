#pragma once
// Things fixed in the wall that can only be cut or burned (fatbergs, ears, eyes, egg sacks):
// every physics step they ride the colon, then run their own on_fixed_update.
#include "things/thing.hpp"

namespace pellimor {

class cuttable : public thing {
 public:
  void awake() override;
  void fixed_update() override;
  virtual void on_fixed_update() {}
};

}  // namespace pellimor
