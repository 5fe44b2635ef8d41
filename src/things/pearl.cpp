/*
 * Calls end_step only after the base class has handled the completed flush.
 */
#include "things/pearl.hpp"

#include "things/thing_links.hpp"

namespace pellimor {

void pearl::on_flush_completion() {
  thing::on_flush_completion();
  thing_links::end_step();
}

}  // namespace pellimor
