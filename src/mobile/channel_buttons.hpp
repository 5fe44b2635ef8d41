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
  static constexpr int c_privacy_bit = 8;
  static constexpr int c_service_bit = 4;
  static constexpr int c_more_bit = 2;
  static constexpr int c_clean_bit = 1;
  static constexpr int c_no_mask = -1;

  engine::scene_object* m_privacy = nullptr;
  engine::scene_object* m_service = nullptr;
  engine::scene_object* m_more = nullptr;
  engine::scene_object* m_clean = nullptr;

  void awake() override;
  void on_enable() override;

  void set_mask(int mask);
  void open_privacy_policy();
  void contact_customer_service();
  void show_more_games();
  void clean_package_data();

  // Finds the scene's channel_buttons and runs its enable step again.
  static void refresh();
  // The mask of a channel, or c_no_mask where the channel is not set up automatically.
  static int mask_for(engine::ads::channel c, bool honor);
};

}  // namespace pellimor
