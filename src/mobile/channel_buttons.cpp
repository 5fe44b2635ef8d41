/*
 * Rebinds four buttons to the SDK's pages and picks the visible ones from a bit mask. awake
 * replaces the click handlers; on_enable looks up the current channel's mask and applies it, or
 * leaves visibility as the scene has it when there is none.
 */
#include "mobile/channel_buttons.hpp"

#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace pellimor {

namespace {

// A null holder, or one where no button is found, is skipped, so a scene may leave buttons out.
// The listener keeps the raw owner pointer, so the owner must live as long as the button can be
// clicked.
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
  replace_clicks(m_privacy, &channel_buttons::open_privacy_policy, this);
  replace_clicks(m_service, &channel_buttons::contact_customer_service, this);
  replace_clicks(m_more, &channel_buttons::show_more_games, this);
  replace_clicks(m_clean, &channel_buttons::clean_package_data, this);
}

int channel_buttons::mask_for(engine::ads::channel c, bool honor) {
  switch (c) {
    // The honor flag matters for this channel alone: 8 shows just the privacy button, 9 adds clean
    // data.
    case engine::ads::channel::huawei: return honor ? 8 : 9;
    case engine::ads::channel::oppo: return 14;
    case engine::ads::channel::vivo: return 12;
    case engine::ads::channel::xiaomi: return 8;
    case engine::ads::channel::other: break;
  }
  return c_no_mask;
}

void channel_buttons::on_enable() {
  const int mask = mask_for(engine::ads::current_channel(), engine::ads::is_honor());
  // Has to be caught before set_mask: -1 has every bit set and would show all four buttons.
  if (mask == c_no_mask) {
    engine::log::info("不支持自动设置的平台 :" + engine::ads::channel_name());
    return;
  }
  set_mask(mask);
}

// Sets each button both ways, so a clear bit hides one that was visible. 14 is 8 + 4 + 2: privacy,
// service and more games appear, clean data goes.
void channel_buttons::set_mask(int mask) {
  set_shown(m_privacy, (mask & c_privacy_bit) != 0);
  set_shown(m_service, (mask & c_service_bit) != 0);
  set_shown(m_more, (mask & c_more_bit) != 0);
  set_shown(m_clean, (mask & c_clean_bit) != 0);
}

void channel_buttons::open_privacy_policy() { engine::ads::open_privacy_policy(); }
void channel_buttons::contact_customer_service() { engine::ads::contact_customer_service(); }
void channel_buttons::show_more_games() { engine::ads::show_more_games(); }
void channel_buttons::clean_package_data() { engine::ads::clean_package_data(); }

void channel_buttons::refresh() {
  // Runs on_enable as a plain call, without switching the object off and on; does nothing when no
  // channel_buttons is found.
  if (auto* m = engine::world::instance().find_object_of_type<channel_buttons>()) m->on_enable();
}

}  // namespace pellimor
