/*
 * Sets taps, which add Increment, against a drain of LostSpeed times the frame time, until update
 * finds the slider full enough. With the defaults one tap is drained in 1 / 2 = 0.5 seconds. Each
 * enable clears IsFinish and empties the slider, so the box can be played again.
 */
#include "mobile/TreasureBoxManager.hpp"

#include "mobile/AdEventUtils.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/slider.hpp"

void TreasureBoxManager::on_enable() {
  IsFinish = false;
  if (!BoxSlider) return;
  BoxSlider->set_max_value(MaxValue);
  BoxSlider->set_value(0.0f);
  // Routines stop by themselves when the panel is hidden.
  start_routine(Decay());
}

engine::routine TreasureBoxManager::Decay() {
  while (!IsFinish) {
    co_await engine::next_frame{};
    // Checked again because update may have finished the box during the wait.
    if (IsFinish) break;
    IncreaseSliderValue(BoxSlider, -engine::time::delta() * LostSpeed);
  }
}

void TreasureBoxManager::update() {
  if (IsFinish || !BoxSlider) return;
  // With a MaxValue and slider maximum of 4, this passes once 4 - value <= 2, so from a fill of 2
  // upwards.
  if (MaxValue - GetCurrentSliderValue(BoxSlider) <= 0.5f * BoxSlider->m_max_value) {
    IsFinish = true;
    AdEventUtils::BaoXiangReward();
    game_object().set_active(false);
  }
}

void TreasureBoxManager::OnClickOpenBox() { IncreaseSliderValue(BoxSlider, Increment); }

float TreasureBoxManager::GetCurrentSliderValue(const engine::ui::slider* s) { return s ? s->value() : 0.0f; }

void TreasureBoxManager::IncreaseSliderValue(engine::ui::slider* s, float value) {
  if (s) s->set_value(s->value() + value);
}
