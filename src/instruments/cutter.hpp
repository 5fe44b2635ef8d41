#pragma once
// Instrument 3: a spinning drill blade on an arm. A press pushes the arm out to the point under
// the crosshair (0.2 s, at most 3 units away); while fire stays down the blade grinds what is
// there: things lose a hit point a second and burst when they run out, by each kind's blade rule
// (frame/kinds.cpp); the wall raises blood fountains (at least 1 unit apart) and stains; blood,
// sparks, chips or cream fly by kind, with impact sounds by material. The spinning blade
// shakes the camera. While it bites the crosshair turns amber; grinding on what it cannot cut
// buzzes and flashes the crosshair red, so the player knows to try another instrument.
//
// In a scene: a child of "/3d_camera" with the children "cutter_blade" (turns about its x axis;
// an audio source for the drill) and "cutter_bolt" (an audio source for the impacts); it needs
// "/3d_camera/hit_target". m_material is the blade's material, shown with m_clean_texture until
// the first kill and with m_bloody_texture after. See assets/gameobjects/instruments/cutter.json.
#include <vector>

#include "frame/kinds.hpp"
#include "instruments/held_instrument.hpp"
#include "platform/core/math.hpp"

namespace engine {
class audio_source;
class material;
class texture;
class transform;
struct raycast_hit;
}  // namespace engine

namespace pellimor {

class particle_emission_controller;
class thing;

class cutter : public held_instrument<cutter, instrument_id("cutter")> {
 public:
  static constexpr float c_raycast_distance = instrument_of(instrument_id("cutter")).reach;
  static constexpr float c_anim_time = 0.2f;
  static constexpr float c_blade_stop_short = 0.25f;
  static constexpr float c_spin_up_rate = 2.0f;
  static constexpr float c_spin_down_rate = 0.6f;
  static constexpr float c_blade_turn_rate = 1200.0f;
  static constexpr float c_colon_hp = 1.5f;
  static constexpr float c_stain_radius = 1.25f;
  static constexpr float c_fountain_spacing = 1.0f;
  static constexpr int c_anim_state_none = 0;
  static constexpr int c_anim_state_to_target = 1;
  static constexpr int c_anim_state_to_origin = 2;
  static constexpr int c_play_particles_none = -1;
  static constexpr int c_play_particles_blood = 0;
  static constexpr int c_play_particles_metal = 1;
  static constexpr int c_play_particles_fatberg = 2;
  static constexpr int c_play_particles_cream = 3;
  // Seconds between two refusals while the blade grinds on what it cannot cut.
  static constexpr float c_refuse_interval = 0.9f;

  engine::material* m_material = nullptr;
  engine::texture* m_clean_texture = nullptr;
  engine::texture* m_bloody_texture = nullptr;
  // The arm's reach out or back, one of c_anim_state_*: none once it has arrived.
  int m_anim_state = c_anim_state_none;
  // Game time (s) the reach began; the arm lerps over c_anim_time from the start pose to the
  // target pose, both local to the camera.
  float m_anim_start_time = 0.0f;
  engine::vec3 m_anim_start_position{0.0f};
  engine::quat m_anim_start_rotation{1, 0, 0, 0};
  engine::vec3 m_anim_target_position{0.0f};
  engine::quat m_anim_target_rotation{1, 0, 0, 0};
  // "/3d_camera/hit_target", put on the aim ray at the hit (or at full reach): the arm aims at it.
  engine::transform* m_target = nullptr;
  engine::transform* m_blade_transform = nullptr;
  // The drill's loop, its volume and pitch following the blade's speed.
  engine::audio_source* m_blade_audio = nullptr;
  // The impact sounds by material, spaced by m_sound_impact_timer.
  engine::audio_source* m_impact_audio = nullptr;
  // Made on start: the poof of a fountain the blade raises on the wall.
  engine::audio_source* m_colon_damage_audio = nullptr;
  // The particle clones the blade sprays, one per c_play_particles_* choice; null when the
  // level has none.
  particle_emission_controller* m_blood_spray = nullptr;
  particle_emission_controller* m_metal_sparks = nullptr;
  particle_emission_controller* m_fatberg_chips = nullptr;
  particle_emission_controller* m_cream_spray = nullptr;
  // The blade's spin 0..1: spins up while fire is held, down after; drives the drill sound and
  // the camera shake.
  float m_blade_speed_mult = 0.0f;
  // Seconds until the next impact sound may play; at or below 0 the next one plays at once.
  float m_sound_impact_timer = -1.0f;
  // The press that sent the arm out is still held; its release brings the arm back.
  bool m_fire_button_down = false;
  // Seconds until the next refusal buzz while grinding on what the blade cannot cut.
  float m_refuse_timer = 0.0f;
  engine::audio_source* m_refused_audio = nullptr;
  // The fountains the blade raised on the wall this level, kept c_fountain_spacing apart.
  std::vector<engine::transform*> m_colon_blood_foundtain_list;

  cutter() : held_instrument({0.46f, -0.27f, -0.15f}, {0.46f, -0.27f, 0.58f}) {}

  void awake() override;
  void start() override;
  void on_destroy() override;

  void on_game_pause() override;
  void stop_all_sounds_and_particles() override;

  void make_cutter_bloody();
  bool can_create_colon_blood_fountain(const engine::vec3& _p) const;
  // Whether the blade wears this kind down (the rest only spark or chip under it).
  static bool can_harm(thing_type type);
  void play_drill_impact_flesh_sound(engine::audio_source* _a);
  void play_drill_impact_metal_sound(engine::audio_source* _a);
  void play_drill_impact_fatberg_sound(engine::audio_source* _a);

 private:
  void on_instrument_state_update() override;
  void on_stowed() override;
  // Applies the kind's blade rule to the thing under the blade; returns the particle choice.
  // Sets `ended` when the update must stop at once (a shotgun shell went off).
  int cut(thing& th, const engine::raycast_hit& hit, bool& ended);
  static int spray_choice(blade_spray spray);
  void grind_wall(thing& wall, const engine::raycast_hit& hit);
  void gib(thing& th);
  void stain_at(const thing& th);
  void aim_pose(engine::vec3& position, engine::quat& rotation) const;
  void start_movement(const engine::vec3& position, const engine::quat& rotation, int state);
  void step_blade();
  bool impact_due(float min_gap, float max_gap);
  void stop_blade_sounds();
  particle_emission_controller* emitter(int choice) const;
};

}  // namespace pellimor
