#pragma once
// The monster's fight in the last scene of the last level. It stands chewing and has to be cut
// or burned down target by target: its left eye, its right eye, its face, each 3.4 seconds of
// continuous damage (destroying one refills the others that remain). Each destroyed target makes
// it spew worms and cream and back off to its next stand, where it waits, crying; hurt it and
// it howls, leave it alone for half a second and it roars at the player. A last 3.4 seconds
// kill it: it dissolves, worms pour from five places and the music fades.
#include <array>
#include <vector>

#include "boss/funny_base.hpp"

namespace engine {
class audio_source;
class particle_system;
}  // namespace engine

namespace pellimor {

class audio_controller;
class worm_instancer;

class funny_5_3 : public funny_base {
 public:
  static constexpr float c_hp_max = 3.4f;
  static constexpr float c_eye_reach = 1.05f;     // damage this close to a living eye hurts it
  static constexpr float c_roar_after = 0.5f;     // seconds without pain before it roars
  static constexpr float c_retreat_speed = 3.0f;
  // Dying, it staggers back to where its remains lie while it collapses: the six units in about
  // the six seconds of its death clip, so that it has sunk to a puddle as it gets there.
  static constexpr float c_death_speed = 1.0f;
  static constexpr float c_dissolve_time = 8.0f;
  // Its death is an ending the player is shown: the view holds on it while it dies (and on its
  // remains a while after), coming up to within c_watch_distance; it gives a last cry
  // c_last_cry_at seconds into dying, and the fight's music closes.
  static constexpr float c_watch_dying = 6.5f;
  static constexpr float c_watch_remains = 3.5f;
  static constexpr float c_watch_distance = 3.0f;
  static constexpr float c_last_cry_at = 3.2f;
  static constexpr float c_last_cry_fade = 2.5f;
  static constexpr int c_mouth_worms = 13;
  static constexpr int c_death_worms = 4;
  // Behaviour states.
  static constexpr int c_first_stand = 0;
  static constexpr int c_first_retreat = 1;
  static constexpr int c_second_stand = 2;
  static constexpr int c_second_retreat = 3;
  static constexpr int c_third_stand = 4;
  static constexpr int c_third_retreat = 5;
  static constexpr int c_last_stand = 6;
  static constexpr int c_dying = 7;
  static constexpr int c_dead = 8;
  // Moods.
  static constexpr int c_calm = 0;
  static constexpr int c_roaring = 1;
  static constexpr int c_in_pain = 2;

  // The paths between stands, from the scene's "/position_1".."/position_13" (1-3, 4-8, 9-12,
  // and 13 for its death crawl); each is used up as it is walked.
  std::vector<engine::vec3> m_retreat_list_0;
  std::vector<engine::vec3> m_retreat_list_1;
  std::vector<engine::vec3> m_retreat_list_2;
  std::vector<engine::vec3> m_retreat_list_3;
  // Spews c_mouth_worms from the mouth each time a target is destroyed.
  worm_instancer* m_worm_instancer = nullptr;
  engine::particle_system* m_cream_spray_particle = nullptr;
  engine::audio_source* m_cream_spray_audio = nullptr;
  // The eye joints: damage within c_eye_reach of a living one hurts it; a destroyed one is
  // moved far out of sight each frame.
  engine::transform* m_left_eye_tr = nullptr;
  engine::transform* m_right_eye_tr = nullptr;
  engine::particle_system* m_left_eye_blood_particle = nullptr;
  engine::audio_source* m_left_eye_blood_audio = nullptr;
  engine::particle_system* m_right_eye_blood_particle = nullptr;
  engine::audio_source* m_right_eye_blood_audio = nullptr;
  engine::particle_system* m_dissolve_blood_particle = nullptr;
  // Seconds of damage left per target (thing::m_hp is the face's); destroying one refills the
  // others still alive.
  float m_left_eye_hp = c_hp_max;
  float m_right_eye_hp = c_hp_max;
  // The last stand's: spent once the eyes and the face are gone.
  float m_final_hp = c_hp_max;
  // The mood, one of c_calm, c_roaring, c_in_pain; m_state is the behaviour.
  int m_anim_state = c_calm;
  // Seconds since the last damage; past c_roar_after the pain turns to a roar.
  float m_no_pain_time = 0.0f;
  // The eye joints' local positions on start, offset to hide a destroyed eye.
  engine::vec3 m_left_eye_start_pos{0.0f};
  engine::vec3 m_right_eye_start_pos{0.0f};
  // Bursts made inactive on start (cream for the eyes, blood for the face and the end), shown
  // where the target fell.
  engine::scene_object* m_left_eye_death_explosion = nullptr;
  engine::scene_object* m_right_eye_death_explosion = nullptr;
  engine::scene_object* m_face_death_explosion = nullptr;
  engine::scene_object* m_final_death_explosion = nullptr;
  // Seconds since it started dying; past c_dissolve_time the dissolve's blood stops and it is
  // set far negative so that happens once.
  float m_death_time = 0.0f;
  // "/death_worm_instancer_0".."_4": the five places worms pour from at its death.
  std::array<worm_instancer*, 5> m_death_worms{};
  audio_controller* m_chewing_sound = nullptr;
  audio_controller* m_roar2_sound = nullptr;
  audio_controller* m_pain_sound = nullptr;
  audio_controller* m_first_retreat_sound = nullptr;
  audio_controller* m_cry_sound = nullptr;
  audio_controller* m_death_sound = nullptr;
  // The close of the fight's music ("/boss_music_close"); without it the music fades out.
  audio_controller* m_music_close = nullptr;
  // Its remains, set in the scene; shown where it sinks as it vanishes.
  engine::scene_object* m_end_gib = nullptr;
  bool m_last_cry_given = false;

  void start() override;
  void fixed_update() override;
  void late_update() override;

  using thing::on_damaged;
  void on_damaged(const engine::vec3& point) override;
  // One frame of damage at point; true when it destroyed a target.
  bool degrade_hp(const engine::vec3& point);

  void to_chewing_anim(float fade_speed);
  void to_pain_anim(float fade_speed);
  void to_retreat_anim(float fade_speed);
  void to_roar2_anim(float fade_speed = 0.3f);
  void to_waiting_anim(float fade_speed = 0.3f);
  void to_death_anim(float fade_speed = 0.3f);

 private:
  void pain_step();
  void arrive_at_stand(int next_state);
  // At the end of its dying walk: its remains shown, its last cry let go, the view on them.
  void die_into_remains();
  void stop_cream_spray();
  void play_cream_spray();
  // Moves a prepared burst to point, shows it and throws 60 to 89 particles.
  static void burst(engine::scene_object* explosion, const engine::vec3& point);
  void refill_except(const float* destroyed);
};

}  // namespace pellimor
