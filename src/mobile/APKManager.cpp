/*
 * Rewires four scene buttons to SDK calls on awake, then on enable turns the distribution channel
 * into a bit mask and shows or hides each button's holder by it. A channel without a mask is
 * logged and leaves the holders as they were. Refresh repeats the enable step on the instance
 * found in the scene.
 */
#include "mobile/APKManager.hpp"

#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace {

// A null holder, or one without a button, is skipped, so a scene may leave out any of the four.
// The listener keeps the raw owner pointer, so the owner must outlive the button's clicks.
void replace_clicks(engine::scene_object* holder, void (APKManager::*action)(), APKManager* owner) {
  if (!holder) return;
  auto* b = holder->get_component_in_children<engine::ui::button>(true);
  if (!b) return;
  // What the scene bound to the button is dropped: the channel decides what it opens.
  b->on_click().clear_bound();
  b->on_click().remove_all_listeners();
  b->on_click().add_listener([owner, action] { (owner->*action)(); });
}

void set_shown(engine::scene_object* o, bool shown) {
  if (o) o->set_active(shown);
}

}  // namespace

void APKManager::awake() {
  replace_clicks(privacy, &APKManager::Privacy, this);
  replace_clicks(service, &APKManager::Service, this);
  replace_clicks(more, &APKManager::More, this);
  replace_clicks(clean, &APKManager::CleanPackage, this);
}

// Each mask is a sum of the class's bits: 14 is 8 + 4 + 2, everything but clean; 12 drops more
// games as well; 9 is privacy plus clean, and honor devices lose the clean bit, leaving 8.
int APKManager::MaskFor(engine::ads::channel c, bool honor) {
  switch (c) {
    case engine::ads::channel::huawei: return honor ? 8 : 9;
    case engine::ads::channel::oppo: return 14;
    case engine::ads::channel::vivo: return 12;
    case engine::ads::channel::xiaomi: return 8;
    case engine::ads::channel::other: break;
  }
  return c_noMask;
}

void APKManager::on_enable() {
  const int mask = MaskFor(engine::ads::current_channel(), engine::ads::is_honor());
  if (mask == c_noMask) {
    engine::log::info("不支持自动设置的平台 :" + engine::ads::channel_name());
    return;
  }
  Set(mask);
}

// Writes both states, so a call with another mask fully replaces the earlier one.
void APKManager::Set(int mask) {
  set_shown(privacy, (mask & c_privacyBit) != 0);
  set_shown(service, (mask & c_serviceBit) != 0);
  set_shown(more, (mask & c_moreBit) != 0);
  set_shown(clean, (mask & c_cleanBit) != 0);
}

void APKManager::Privacy() { engine::ads::open_privacy_policy(); }
void APKManager::Service() { engine::ads::contact_customer_service(); }
void APKManager::More() { engine::ads::show_more_games(); }
void APKManager::CleanPackage() { engine::ads::clean_package_data(); }

void APKManager::Refresh() {
  if (auto* m = engine::world::instance().find_object_of_type<APKManager>()) m->on_enable();
}
