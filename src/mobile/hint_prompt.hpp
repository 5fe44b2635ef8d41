#pragma once
// The hint prompt: every 30 s (while no prompt is open) a banner and an interstitial, and,
// where the SDK granted it, a panel asking whether the player wants a gameplay tip. Watching
// the rewarded video gives a tip chosen at random; cancel or close starts the count again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mobile/reward_event.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
namespace ui {
class button;
class text;
}  // namespace ui
}  // namespace engine

namespace pellimor {

class hint_prompt : public engine::component {
 public:
  static constexpr const char* c_question = "是否查看游戏提示";

  float m_timer = 0.0f;
  bool m_is_shown = false;
  engine::scene_object* m_panel = nullptr;
  engine::ui::button* m_cancel_button = nullptr;
  engine::ui::button* m_close_button = nullptr;
  engine::ui::button* m_ok_button = nullptr;
  engine::ui::text* m_text = nullptr;
  std::vector<std::string> m_tips;
  std::uint8_t m_interval = 30;
  std::shared_ptr<reward_event> m_tip_reward;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void show();
  void OnClick_OK();
  void OnClick_Cancel();
  void give_tip();

 private:
  bool m_ads_enabled = true;
};

}  // namespace pellimor
