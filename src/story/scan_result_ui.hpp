#pragma once
// The panel of the scan result screen: the description of the kind just scanned and, after a
// 0.75 s delay shown by a filling bar, the continue line. A tap then returns the level to play
// and hides the screen; after a polyp, the level's hints move on to cutting.
//
// In "scan_result_scene": a canvas with an audio source and the children "text", "continue"
// (texts) and "delay" (a filled image).
#include "frame/generic_singleton.hpp"

namespace engine {
class audio_source;
}
namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace pellimor {

class scan_result_ui : public generic_singleton<scan_result_ui> {
 public:
  static constexpr float c_delay = 0.75f;
  static constexpr float c_beep_volume = 0.3f;

  engine::ui::text* m_text = nullptr;
  engine::ui::text* m_continue = nullptr;
  engine::ui::image* m_delay = nullptr;
  engine::audio_source* m_audio = nullptr;
  // Game time (s) the result was shown; its delay ring fills over c_delay from it.
  float m_start_time = 0.0f;
  // The kind on show, for the hint that follows a polyp.
  int m_index = -1;

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;

  void display_text(int _index);
  void play_sound();
};

}  // namespace pellimor
