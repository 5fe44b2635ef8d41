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
  static constexpr const char* m_desStr = "是否查看游戏提示";

  float m_timer = 0.0f;
  bool b_isShow = false;
  engine::scene_object* m_panelGo = nullptr;
  engine::ui::button* c_cancelBtn = nullptr;
  engine::ui::button* c_closeBtn = nullptr;
  engine::ui::button* c_okBtn = nullptr;
  engine::ui::text* c_text = nullptr;
  std::vector<std::string> m_tips;
  std::uint8_t m_interval = 30;
  std::shared_ptr<reward_event> tips;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void Show();
  void OnClick_OK();
  void OnClick_Cancel();
  void RewardCallback_GiveTip();

 private:
  bool b_adsEnabled = true;
};

}  // namespace pellimor
