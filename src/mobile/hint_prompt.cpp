/*
 * Counts frame time up to an interval, opens a prompt, and gives a random tip after a rewarded
 * video. Control runs from update to show, then through OnClick_OK, which posts the reward event,
 * to give_tip, which is that event's callback. m_is_shown stops the count from show until
 * OnClick_Cancel.
 */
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
  m_ads_enabled = s.ads_enabled;
  // Eight bits hold 0 to 255, so the setting has to lie in that range to survive the cast.
  m_interval = static_cast<std::uint8_t>(s.hint_interval);
}

void hint_prompt::start() {
  engine::world::instance().dont_destroy_on_load(game_object());
  m_timer = 0.0f;
  if (m_panel) m_panel->set_active(false);
  set_shown(m_close_button, false);
  // Cancel and close end the prompt in the same way; which of them is visible depends on whether a
  // tip has been given.
  if (m_cancel_button) m_cancel_button->on_click().add_listener([this] { OnClick_Cancel(); });
  if (m_close_button) m_close_button->on_click().add_listener([this] { OnClick_Cancel(); });
  if (m_ok_button) m_ok_button->on_click().add_listener([this] { OnClick_OK(); });
}

void hint_prompt::on_enable() {
  // Every enable registers a new event under a new identifier. Its callback captures this, so
  // on_disable has to release it.
  m_tip_reward = reward_registry::acquire_event([this] { give_tip(); });
}

void hint_prompt::on_disable() {
  if (m_tip_reward) m_tip_reward->release();
  m_tip_reward.reset();
}

void hint_prompt::update() {
  if (m_is_shown || !m_ads_enabled) return;
  m_timer += engine::time::delta();
  if (m_timer > static_cast<float>(m_interval)) show();
}

void hint_prompt::show() {
  engine::ads::show_banner();
  ad_helpers::show_interstitial();
  m_timer = 0.0f;
  m_is_shown = true;
  // Without the advert timers nothing says whether the panel may show: it stays hidden.
  const bool panel = advert_timers::s_instance && advert_timers::s_instance->m_panel_allowed;
  if (!advert_timers::s_instance) engine::log::warning("hint prompt: no advert timers in the scenes, the hint panel stays hidden");
  if (m_panel) m_panel->set_active(panel);
  // The question state: cancel and OK visible, close hidden. give_tip turns all three round.
  set_shown(m_cancel_button, true);
  set_shown(m_ok_button, true);
  set_shown(m_close_button, false);
  if (m_text) m_text->set_text(c_question);
}

void hint_prompt::OnClick_OK() {
  // Gives no tip yet: post just asks for the video, and give_tip runs once the SDK reports this
  // event's identifier.
  if (m_tip_reward) m_tip_reward->post();
}

void hint_prompt::give_tip() {
  m_timer = 0.0f;
  set_shown(m_cancel_button, false);
  set_shown(m_ok_button, false);
  set_shown(m_close_button, true);
  // Without tips the question text stays, though the buttons still change. The index relies on
  // range leaving out its upper bound: with five tips it must be 0 to 4.
  if (m_text && !m_tips.empty())
    m_text->set_text(m_tips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(m_tips.size())))]);
}

void hint_prompt::OnClick_Cancel() {
  m_is_shown = false;
  m_timer = 0.0f;
  if (m_panel) m_panel->set_active(false);
}

}  // namespace pellimor
