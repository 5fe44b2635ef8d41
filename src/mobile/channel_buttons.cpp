#include "mobile/channel_buttons.hpp"

#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace pellimor {

namespace {

void replace_clicks(engine::scene_object* holder, void (channel_buttons::*action)(), channel_buttons* owner) {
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

void channel_buttons::awake() {
  replace_clicks(privacy, &channel_buttons::Privacy, this);
  replace_clicks(service, &channel_buttons::Service, this);
  replace_clicks(more, &channel_buttons::More, this);
  replace_clicks(clean, &channel_buttons::CleanPackage, this);
}

int channel_buttons::MaskFor(engine::ads::channel c, bool honor) {
  switch (c) {
    case engine::ads::channel::huawei: return honor ? 8 : 9;
    case engine::ads::channel::oppo: return 14;
    case engine::ads::channel::vivo: return 12;
    case engine::ads::channel::xiaomi: return 8;
    case engine::ads::channel::other: break;
  }
  return c_noMask;
}

void channel_buttons::on_enable() {
  const int mask = MaskFor(engine::ads::current_channel(), engine::ads::is_honor());
  if (mask == c_noMask) {
    engine::log::info("不支持自动设置的平台 :" + engine::ads::channel_name());
    return;
  }
  Set(mask);
}

void channel_buttons::Set(int mask) {
  set_shown(privacy, (mask & c_privacyBit) != 0);
  set_shown(service, (mask & c_serviceBit) != 0);
  set_shown(more, (mask & c_moreBit) != 0);
  set_shown(clean, (mask & c_cleanBit) != 0);
}

void channel_buttons::Privacy() { engine::ads::open_privacy_policy(); }
void channel_buttons::Service() { engine::ads::contact_customer_service(); }
void channel_buttons::More() { engine::ads::show_more_games(); }
void channel_buttons::CleanPackage() { engine::ads::clean_package_data(); }

void channel_buttons::Refresh() {
  if (auto* m = engine::world::instance().find_object_of_type<channel_buttons>()) m->on_enable();
}

}  // namespace pellimor
