#pragma once
// What the five instruments share besides their slide: the aiming ray from the centre of the
// endoscope's view, the thing under it, the shared servo sound, the crosshair and the particle
// switches. Every call copes with a scene that lacks the service (tests, development scenes).
#include <cstdint>
#include <string>

#include "platform/core/math.hpp"
#include "platform/physics/physics.hpp"

namespace engine {
class audio_clip;
class audio_source;
class scene_object;
class transform;
}  // namespace engine

namespace pellimor {

class particle_emission_controller;
class thing;
enum class crosshair_answer : int;

class instrument_lib {
 public:
  // The aiming ray of this frame and what it hit within its length.
  struct aim {
    engine::vec3 origin{0.0f};
    engine::vec3 direction{0.0f};  // the view's centre line, whatever the aim settled on
    bool hit = false;
    engine::raycast_hit info;
    // The aim settled on a thing near the centre rather than what lies under it.
    bool assisted = false;
  };

  // The help a phone's thumb needs: half the angle of the cone round the view's centre within
  // which a thing in sight is aimed at in preference to what lies under the centre.
  static constexpr float c_assist_degrees = 4.0f;

  // What the instruments aim at this frame: the thing nearest the centre of the view within
  // c_assist_degrees of it that a ray from the camera reaches with the same length and layers
  // (the thing under the centre itself when there is one), else whatever the centre ray hits.
  // It places the crosshair on the thing. No camera, no hit.
  static aim cast(float length, std::uint32_t layer_mask);
  // The same without moving the crosshair (what the autopilot asks of it).
  static aim look(float length, std::uint32_t layer_mask);
  // The thing on the hit collider or one of its ancestors, or null.
  static thing* thing_of(const engine::raycast_hit& hit);
  // "/3d_camera/hit_target" placed on the camera's forward axis.
  static void place_target(engine::transform* target, float distance);
  static engine::transform* find_target();

  static void play_servo();
  static void stop_servo();
  static void set_crosshair(bool on_hit);
  static void set_crosshair(bool on_hit, crosshair_answer answer);
  // The instrument tried and could not: the crosshair flashes red and `a` plays the clip.
  static void refuse(engine::audio_source* a, engine::audio_clip* clip, float volume = 0.35f);

  // The emission controller of one of the particle catalogue's live copies, or null.
  static particle_emission_controller* emitter_of(engine::scene_object* clone);
  static void set_emission(particle_emission_controller* e, float mult);
  static void place(engine::scene_object* o, const engine::vec3& position, const engine::vec3& facing);
  static void place(particle_emission_controller* e, const engine::vec3& position, const engine::vec3& facing);

  // An instrument's own source, silent until the instrument plays it: not playing on awake,
  // stopped, holding `clip` (looping or not). Nothing happens without a source.
  static void prepare_audio(engine::audio_source* a, engine::audio_clip* clip, bool loop);
  // A new root object with a one-shot audio source (2D, not playing on creation).
  static engine::audio_source* make_audio_object(const std::string& name, engine::audio_clip* clip);
  // Playing and stopping a looping sound: help_lib::play_audio_if_not_playing and its pair.
  static void set_volume(engine::audio_source* a, float volume);

  // With the touch layout on screen the held instrument sits further in from the right, out
  // from under the fire button; moves both ends of its slide.
  static constexpr float c_touch_hand_shift = -0.24f;
  static void fit_hand_to_layout(engine::vec3& start, engine::vec3& end);

  // The sound option as a factor 0..1.
  static float sound_volume();
};

}  // namespace pellimor
