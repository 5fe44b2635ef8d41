/*
 * Lets the base class complete the flush before calling end_step.
 */
#include "things/ring.hpp"

#include "things/thing_links.hpp"

namespace pellimor {

void ring::on_flush_completion() {
  thing::on_flush_completion();
  thing_links::end_step();
}

}  // namespace pellimor
