#include "mobile/treasure_box.hpp"

#include "mobile/ad_helpers.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/slider.hpp"

namespace pellimor {

void treasure_box::on_enable() {
  IsFinish = false;
  if (!BoxSlider) return;
  BoxSlider->set_max_value(MaxValue);
  BoxSlider->set_value(0.0f);
  // Routines stop by themselves when the panel is hidden.
  start_routine(Decay());
}

engine::routine treasure_box::Decay() {
  while (!IsFinish) {
    co_await engine::next_frame{};
    if (IsFinish) break;
    IncreaseSliderValue(BoxSlider, -engine::time::delta() * LostSpeed);
  }
}

void treasure_box::update() {
  if (IsFinish || !BoxSlider) return;
  if (MaxValue - GetCurrentSliderValue(BoxSlider) <= 0.5f * BoxSlider->m_max_value) {
    IsFinish = true;
    ad_helpers::BaoXiangReward();
    game_object().set_active(false);
  }
}

void treasure_box::OnClickOpenBox() { IncreaseSliderValue(BoxSlider, Increment); }

float treasure_box::GetCurrentSliderValue(const engine::ui::slider* s) { return s ? s->value() : 0.0f; }

void treasure_box::IncreaseSliderValue(engine::ui::slider* s, float value) {
  if (s) s->set_value(s->value() + value);
}

}  // namespace pellimor
