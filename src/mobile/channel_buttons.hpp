#pragma once
// The channel buttons: privacy policy, customer service, more games and clean data, shown
// according to the distribution channel the build is configured for.
#include "platform/ads/ad_settings.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class channel_buttons : public engine::component {
 public:
  static constexpr int c_privacyBit = 8;
  static constexpr int c_serviceBit = 4;
  static constexpr int c_moreBit = 2;
  static constexpr int c_cleanBit = 1;
  static constexpr int c_noMask = -1;

  engine::scene_object* privacy = nullptr;
  engine::scene_object* service = nullptr;
  engine::scene_object* more = nullptr;
  engine::scene_object* clean = nullptr;

  void awake() override;
  void on_enable() override;

  void Set(int mask);
  void Privacy();
  void Service();
  void More();
  void CleanPackage();

  // Finds the scene's channel_buttons and runs its enable step again.
  static void Refresh();
  // The mask of a channel, or c_noMask where the channel is not set up automatically.
  static int MaskFor(engine::ads::channel c, bool honor);
};

}  // namespace pellimor
