#pragma once
// The tubby man's big ailment: a fat, soft creature grown into the end of his bowel. It squirms,
// screams while the cutter or the laser works on it, calms half a second after the last hurt,
// and lasts as long as its scream less 0.4 s before it bursts, throwing out the chunk whose
// flushing ends the step.
#include "things/cuttable.hpp"

namespace engine {
class animation;
class scene_object;
}  // namespace engine

namespace pellimor {

class audio_controller;

class tubby_end : public cuttable {
 public:
  static constexpr float c_hp_short_of_scream = 0.4f;  // seconds
  static constexpr float c_calm_after = 0.5f;          // seconds without hurt
  static constexpr float c_clip_fade = 0.3f;
  static constexpr float c_squirm_fade_in = 1.0f;
  static constexpr float c_scream_fade_in = 0.1f;
  static constexpr float c_scream_fade_out = 0.15f;

  engine::animation* m_anim = nullptr;
  // Seconds since the last hurt; past c_calm_after it stops screaming.
  float m_no_pain_time = 0.0f;
  audio_controller* m_squirm_audio = nullptr;  // on its child "squirm_audio"
  audio_controller* m_scream_audio = nullptr;  // on its child "scream_audio"
  engine::scene_object* m_tubby_gib = nullptr;  // set in the scene

  void awake() override;
  void start() override;
  void late_update() override;
  using thing::on_damaged;
  void on_damaged() override;
  void on_explode() override;
  void on_fixed_update() override;
};

}  // namespace pellimor
