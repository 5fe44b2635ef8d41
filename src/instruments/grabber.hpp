#pragma once
// Instrument 2: jaws on an arm. A press shoots the jaws to the point under the crosshair (at
// most 3 units away) and closes them. Caught on the wall, or on a thing fixed in it, the wall
// stretches with the jaws while fire is held and snaps back past 1.666 units or on release,
// tearing a pluckable thing loose at the snap. Caught on a loose thing, the thing is carried and
// set down on the wall under the crosshair on release. Jaws that close on nothing clack, and
// a catch they cannot use (a thing they cannot hold, one too rooted to tear out at the snap)
// buzzes; both flash the crosshair red.
//
// In a scene: a child of "/3d_camera" with an audio source and the child "grabber" holding the
// jaws "grabber_upper_jaw_mesh" and "grabber_lower_jaw_mesh"; it needs "/3d_camera/hit_target".
// See assets/gameobjects/instruments/grabber.json.
#include "instruments/held_instrument.hpp"
#include "platform/core/math.hpp"

namespace engine {
class audio_source;
class transform;
}  // namespace engine

namespace pellimor {

class colon;
class thing;

class grabber : public held_instrument<grabber, instrument_id("grabber")> {
 public:
  static constexpr float c_raycast_distance = instrument_of(instrument_id("grabber")).reach;
  static constexpr float c_grab_length_max = 1.666f;
  static constexpr float c_jaw_angle_max = 25.0f;
  static constexpr float c_anim_time = 0.2f;
  static constexpr float c_snap_back_time = 0.3f;
  static constexpr float c_jaw_stop_short = 0.3f;
  static constexpr int c_anim_state_none = 0;
  static constexpr int c_anim_state_to_target = 1;
  static constexpr int c_anim_state_to_origin = 2;
  // What the jaws closed on at the last press.
  enum class catch_result { nothing, wall, thing, refused };

  engine::transform* m_upper_jaw = nullptr;
  engine::transform* m_lower_jaw = nullptr;
  // The thing caught at the press: carried when loose, or the handle on the wall when fixed in
  // it; null once let go, torn loose or for a catch on the bare wall.
  thing* m_active_thing = nullptr;
  // Fire is held on a catch in the wall: each frame the pull goes to the colon.
  bool m_is_deforming_colon = false;
  catch_result m_catch = catch_result::nothing;
  // The wall is springing back over c_snap_back_time from m_snap_back_start_time (game time, s);
  // no new grab until it is done.
  bool m_is_snapping_back = false;
  float m_snap_back_start_time = 0.0f;
  // The pull's length, smoothed: the stretch sound is loud while the pull moves away from it.
  float m_last_grab_vector_mag = 0.0f;
  // The arm's reach out or back, one of c_anim_state_*: none once it has arrived.
  int m_anim_state = c_anim_state_none;
  // Game time (s) the reach began; arm pose (local to the camera) and jaw angle (degrees) lerp
  // over c_anim_time from start to target.
  float m_anim_start_time = 0.0f;
  engine::vec3 m_anim_start_position{0.0f};
  engine::quat m_anim_start_rotation{1, 0, 0, 0};
  float m_anim_start_jaw_angle = c_jaw_angle_max;
  engine::vec3 m_anim_target_position{0.0f};
  engine::quat m_anim_target_rotation{1, 0, 0, 0};
  float m_anim_target_jaw_angle = c_jaw_angle_max;
  // Where the wall was caught (the fixed thing's position, or the hit point on the bare wall):
  // the colon's grab weights are centred on it.
  engine::vec3 m_initial_grab_position{0.0f};
  // The hit's distance along the aim at the press; the pull is the aim point at this distance
  // less the caught point.
  float m_grab_distance = 0.0f;
  // From m_initial_grab_position to the hit point; zero on the bare wall.
  engine::vec3 m_grab_offset{0.0f};
  // "/3d_camera/hit_target", put on the aim at the press: the jaws reach for it and a loose
  // thing caught is parented to it.
  engine::transform* m_target = nullptr;
  // The grab, clack and refusal sounds.
  engine::audio_source* m_audio = nullptr;
  // smooth_damp's velocity for m_last_grab_vector_mag.
  float m_smooth = 0.0f;

  grabber() : held_instrument({0.5f, -0.25f, -0.7f}, {0.5f, -0.25f, 0.7f}) {}

  void awake() override;
  void start() override;

  void on_game_pause() override;
  void stop_all_sounds_and_particles() override;

  void start_snap_back(float _snap_volume);
  void play_polyp_grab_sound();
  void play_metal_grab_sound();
  void play_cracky_grab_sound();

 private:
  void on_instrument_state_update() override;
  void on_stowed() override;
  void grab(bool hit, const engine::vec3& point, float distance, thing* th);
  engine::vec3 grab_vector(const engine::vec3& origin, const engine::vec3& direction) const;
  void pull(const engine::vec3& origin, const engine::vec3& direction);
  void let_go(bool hit, const engine::vec3& point, const engine::vec3& normal, const engine::vec3& origin,
              const engine::vec3& direction);
  void start_movement(const engine::vec3& position, const engine::quat& rotation, float jaw_angle, int state);
  float current_jaw_angle() const;
  void set_jaws(float angle);
  void play_grab_sound(bool hit);
  // The sound and crosshair answer as the jaws close: a catch, a clack on nothing, a refusal.
  void answer_catch();
  void refuse();
  void stop_stretch_sound();
  static colon* wall();
};

}  // namespace pellimor
