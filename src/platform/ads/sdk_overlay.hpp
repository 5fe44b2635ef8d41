#pragma once
// Marks the root of an overlay the local SDK made (interstitial, rewarded video, banner,
// notification), so that the SDK forgets it when the world takes it away.
#include "platform/scene/component.hpp"

namespace engine::ads {

class sdk_overlay : public component {
 public:
  void on_destroy() override;
};

}  // namespace engine::ads
