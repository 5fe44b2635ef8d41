/*
 * Switches off the age-verification loading panel and log through two SDK calls in start.
 */
#include "mobile/age_verification_setup.hpp"

#include "platform/ads/ads.hpp"

namespace pellimor {

void age_verification_setup::start() {
  engine::ads::set_age_verification_loading_panel(false);
  engine::ads::set_age_verification_log(false);
}

}  // namespace pellimor
