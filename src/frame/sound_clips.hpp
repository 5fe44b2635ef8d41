#pragma once
#include <string>
#include <vector>

#include "frame/generic_singleton.hpp"

namespace engine {
class audio_clip;
}

namespace pellimor {

// The sound clips of gameplay that no scene names. A clip missing from the resources stays
// null.
class sound_clips : public generic_singleton<sound_clips> {
 public:
  static constexpr const char* c_folder = "sounds/";

  engine::audio_clip* m_servo_motor = nullptr;
  engine::audio_clip* m_polyp_grab = nullptr;
  engine::audio_clip* m_metal_grab = nullptr;
  engine::audio_clip* m_cracky_grab = nullptr;
  engine::audio_clip* m_colon_stretch = nullptr;
  engine::audio_clip* m_colon_stretch_snap = nullptr;
  engine::audio_clip* m_scan_result_beep = nullptr;
  engine::audio_clip* m_cutter_drill = nullptr;
  std::vector<engine::audio_clip*> m_cutter_flesh_impacts;
  std::vector<engine::audio_clip*> m_cutter_fatberg_impacts;
  engine::audio_clip* m_cutter_metal_impact = nullptr;
  engine::audio_clip* m_laser_beam = nullptr;
  engine::audio_clip* m_flusher_stream = nullptr;
  engine::audio_clip* m_scanner_scan = nullptr;
  engine::audio_clip* m_shell_explosion = nullptr;
  engine::audio_clip* m_laser_blood_poof = nullptr;
  std::vector<engine::audio_clip*> m_baby_cries;
  engine::audio_clip* m_flesh_burn = nullptr;
  engine::audio_clip* m_grab_miss = nullptr;
  engine::audio_clip* m_instrument_refused = nullptr;

  void awake() override;
  // "sounds/<filename>"; null (and one log line) when it is not there.
  engine::audio_clip* load(const std::string& filename) const;
};

}  // namespace pellimor
