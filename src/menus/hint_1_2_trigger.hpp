#pragma once
// The volume of level 1-2 that starts its three hints: each fades in a second after it is
// shown, stays seven seconds and makes way for the next; after the third the trigger goes.
#include <cstdint>

#include "platform/scene/component.hpp"

namespace pellimor {

class hint_ui_level_1_2;

class hint_1_2_trigger : public engine::component {
 public:
  static constexpr std::int32_t c_idle = -1;
  static constexpr std::int32_t c_showing = 0;
  static constexpr std::int32_t c_fading = 1;
  static constexpr float c_show_time = 7.0f;
  static constexpr std::int32_t c_last_index = 2;

  hint_ui_level_1_2* m_ui = nullptr;
  std::int32_t m_state = c_idle;
  float m_start_time = 0.0f;
  bool m_is_used = false;

  void awake() override;
  void start() override;
  void update() override;
  void on_trigger_enter(engine::collider& other) override;

 private:
  void show_panel();
};

}  // namespace pellimor
