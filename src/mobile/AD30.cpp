/*
 * Shows ads and a hint panel each time a timer passes the configured interval. The timer stands
 * still while b_isShow is set, and cancelling clears that flag and starts a new wait. The OK
 * button only posts an event; the tip itself is shown by the callback registered for that event.
 */
#include "mobile/AD30.hpp"

#include "mobile/AdEventManager.hpp"
#include "mobile/AdEventUtils.hpp"
#include "mobile/TreasureBox.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace {
void set_shown(engine::ui::button* b, bool shown) {
  if (b) b->game_object().set_active(shown);
}
}  // namespace

void AD30::awake() {
  const auto& s = engine::ads::settings();
  b_adsEnabled = s.ads_enabled;
  m_interval = static_cast<std::uint8_t>(s.hint_interval);
}

void AD30::start() {
  // The object outlives scene loads, so the wait carries on from one scene to the next.
  engine::world::instance().dont_destroy_on_load(game_object());
  m_timer = 0.0f;
  if (m_panelGo) m_panelGo->set_active(false);
  set_shown(c_closeBtn, false);
  if (c_cancelBtn) c_cancelBtn->on_click().add_listener([this] { OnClick_Cancel(); });
  // Close and cancel share one handler; the panel shows cancel with the offer and close with the
  // tip.
  if (c_closeBtn) c_closeBtn->on_click().add_listener([this] { OnClick_Cancel(); });
  if (c_okBtn) c_okBtn->on_click().add_listener([this] { OnClick_OK(); });
}

// The callback captures this object, so the event is held only while the component is enabled and
// is released in on_disable.
void AD30::on_enable() {
  tips = AdEventManager::AcquireEvent([this] { RewardCallback_GiveTip(); });
}

void AD30::on_disable() {
  if (tips) tips->Release();
  tips.reset();
}

void AD30::update() {
  // No time is counted while a showing is open, so a second one cannot start on top of it.
  if (b_isShow || !b_adsEnabled) return;
  m_timer += engine::time::delta();
  if (m_timer > static_cast<float>(m_interval)) Show();
}

void AD30::Show() {
  // The ads are requested before the panel is considered, so they do not depend on the TreasureBox
  // check below.
  engine::ads::show_banner();
  AdEventUtils::ShowInterstitialAd();
  m_timer = 0.0f;
  b_isShow = true;
  // Without a TreasureBox nothing says whether the panel may show: it stays hidden.
  const bool panel = TreasureBox::Instance && TreasureBox::Instance->isADBlock;
  if (!TreasureBox::Instance) engine::log::warning("AD30: no TreasureBox in the scenes, the hint panel stays hidden");
  if (m_panelGo) m_panelGo->set_active(panel);
  set_shown(c_cancelBtn, true);
  set_shown(c_okBtn, true);
  set_shown(c_closeBtn, false);
  if (c_text) c_text->set_text(m_desStr);
}

void AD30::OnClick_OK() {
  if (tips) tips->Post();
}

// Swaps the offer's two buttons for the close button and replaces the text with a random tip; with
// an empty list the old text stays.
void AD30::RewardCallback_GiveTip() {
  m_timer = 0.0f;
  set_shown(c_cancelBtn, false);
  set_shown(c_okBtn, false);
  set_shown(c_closeBtn, true);
  if (c_text && !m_tips.empty())
    c_text->set_text(m_tips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(m_tips.size())))]);
}

// The timer restarts here, so the next showing comes a full interval after closing.
void AD30::OnClick_Cancel() {
  b_isShow = false;
  m_timer = 0.0f;
  if (m_panelGo) m_panelGo->set_active(false);
}
