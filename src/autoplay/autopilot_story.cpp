#include "autoplay/autopilot_story.hpp"

#include "autoplay/autopilot_hands.hpp"
#include "platform/core/time.hpp"

namespace pellimor {

void autopilot_story::on_scene_loaded(const std::string& name) {
  // The scan result joins a step; the scene under it is still the one played.
  if (name != "scan_result_scene") m_scene = name;
}

void autopilot_story::frame(autopilot_hands& hands) {
  // The level frame waits for its step to load: nothing to press there.
  if (m_scene == "level_base_scene") return;
  const float now = engine::time::now();
  if (m_scene != "main_menu_scene" && now - m_tap_at >= c_tap_interval) {
    hands.tap_pointer();
    m_tap_at = now;
  }
  if (now - m_key_at >= c_key_interval) {
    hands.tap(engine::input::key::enter);
    m_key_at = now;
  }
}

}  // namespace pellimor
