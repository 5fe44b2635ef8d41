/*
 * Makes the running service drop its pointer to a destroyed overlay.
 */
#include "platform/ads/sdk_overlay.hpp"

#include "platform/ads/ads_service.hpp"

namespace engine::ads {

void sdk_overlay::on_destroy() {
  if (auto* s = ads_service::current()) s->forget(*this);
}

}  // namespace engine::ads
