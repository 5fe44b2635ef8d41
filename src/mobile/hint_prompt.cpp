#include "mobile/hint_prompt.hpp"

#include "mobile/ad_helpers.hpp"
#include "mobile/advert_timers.hpp"
#include "mobile/reward_registry.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {

namespace {
void set_shown(engine::ui::button* b, bool shown) {
  if (b) b->game_object().set_active(shown);
}
}  // namespace

void hint_prompt::awake() {
  const auto& s = engine::ads::settings();
  b_adsEnabled = s.ads_enabled;
  m_interval = static_cast<std::uint8_t>(s.hint_interval);
}

void hint_prompt::start() {
  engine::world::instance().dont_destroy_on_load(game_object());
  m_timer = 0.0f;
  if (m_panelGo) m_panelGo->set_active(false);
  set_shown(c_closeBtn, false);
  if (c_cancelBtn) c_cancelBtn->on_click().add_listener([this] { OnClick_Cancel(); });
  if (c_closeBtn) c_closeBtn->on_click().add_listener([this] { OnClick_Cancel(); });
  if (c_okBtn) c_okBtn->on_click().add_listener([this] { OnClick_OK(); });
}

void hint_prompt::on_enable() {
  tips = reward_registry::AcquireEvent([this] { RewardCallback_GiveTip(); });
}

void hint_prompt::on_disable() {
  if (tips) tips->Release();
  tips.reset();
}

void hint_prompt::update() {
  if (b_isShow || !b_adsEnabled) return;
  m_timer += engine::time::delta();
  if (m_timer > static_cast<float>(m_interval)) Show();
}

void hint_prompt::Show() {
  engine::ads::show_banner();
  ad_helpers::ShowInterstitialAd();
  m_timer = 0.0f;
  b_isShow = true;
  // Without the advert timers nothing says whether the panel may show: it stays hidden.
  const bool panel = advert_timers::Instance && advert_timers::Instance->isADBlock;
  if (!advert_timers::Instance) engine::log::warning("hint prompt: no advert timers in the scenes, the hint panel stays hidden");
  if (m_panelGo) m_panelGo->set_active(panel);
  set_shown(c_cancelBtn, true);
  set_shown(c_okBtn, true);
  set_shown(c_closeBtn, false);
  if (c_text) c_text->set_text(m_desStr);
}

void hint_prompt::OnClick_OK() {
  if (tips) tips->Post();
}

void hint_prompt::RewardCallback_GiveTip() {
  m_timer = 0.0f;
  set_shown(c_cancelBtn, false);
  set_shown(c_okBtn, false);
  set_shown(c_closeBtn, true);
  if (c_text && !m_tips.empty())
    c_text->set_text(m_tips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(m_tips.size())))]);
}

void hint_prompt::OnClick_Cancel() {
  b_isShow = false;
  m_timer = 0.0f;
  if (m_panelGo) m_panelGo->set_active(false);
}

}  // namespace pellimor
