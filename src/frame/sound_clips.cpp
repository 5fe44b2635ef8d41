/*
 * Loads gameplay clips by name when the singleton wakes and keeps the pointers for the instruments
 * and other users. Everything goes through load, which joins the folder and the name and logs a
 * clip it cannot find. A missing clip does not stop the rest from loading, so users must be ready
 * for null.
 */
#include "frame/sound_clips.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/core/log.hpp"

namespace pellimor {

void sound_clips::awake() {
  generic_singleton::awake();
  m_servo_motor = load("servo_motor");
  m_polyp_grab = load("polyp_grab");
  m_colon_stretch = load("colon_elastic_stretch");
  m_colon_stretch_snap = load("colon_elastic_snap");
  m_scan_result_beep = load("scan_result_beep");
  m_metal_grab = load("grab_metal_clink");
  m_cracky_grab = load("fatberg_grab");
  m_cutter_drill = load("cutter_drill_drilling");
  // A missing variant stays in the list as a null entry, so the list keeps its length of three and
  // a random pick from it can still give null.
  m_cutter_flesh_impacts = {load("cutter_flesh_impact_0"), load("cutter_flesh_impact_1"),
                            load("cutter_flesh_impact_2")};
  m_cutter_fatberg_impacts = {load("cutter_fatberg_impact_0"), load("cutter_fatberg_impact_1"),
                              load("cutter_fatberg_impact_2")};
  m_cutter_metal_impact = load("cutter_metal_impact_0");
  m_laser_beam = load("laser_beam");
  m_flusher_stream = load("flusher_stream");
  m_scanner_scan = load("scanner_scan");
  m_shell_explosion = load("shell_explosion");
  m_laser_blood_poof = load("laser_blood_poof");
  m_baby_cries = {load("baby_cry_7"), load("baby_cry_8"), load("baby_cry_9")};
  m_flesh_burn = load("flesh_burn");
  m_grab_miss = load("grab_miss_clack");
  m_instrument_refused = load("instrument_refused");
}

engine::audio_clip* sound_clips::load(const std::string& filename) const {
  const std::string path = c_folder + filename;
  engine::audio_clip* clip = engine::audio_clip::load(path);
  if (!clip) engine::log::warning("missing sound clip: " + path);
  return clip;
}

}  // namespace pellimor
