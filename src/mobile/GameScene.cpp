/*
 * Sends the SDK two display switches from start and keeps no state.
 */
#include "mobile/GameScene.hpp"

#include "platform/ads/ads.hpp"

void GameScene::start() {
  engine::ads::set_age_verification_loading_panel(false);
  engine::ads::set_age_verification_log(false);
}
