#pragma once
// Where the things reach the rest of the level: the level controller, the shared physics
// materials and sound clips, the direction the colon runs in, the player's camera, the music
// and the screen flash. Each returns nothing (or does nothing) when the scene lacks the
// service, so a thing also works in a bare scene (development scenes, tests).
#include "platform/core/math.hpp"

namespace engine {
class audio_clip;
class physics_material;
class scene_object;
class transform;
}  // namespace engine

namespace pellimor {

class thing_links {
 public:
  // Appends the object to the level controller's ailments.
  static void register_ailment(engine::scene_object& o);
  // The level controller's fade_out_to_next_level.
  static void end_step();
  // The shotgun shell's ending: the step ends ultra-bad and the level waits.
  static void hold_level_ultra_bad();
  // The catalogue's m_debris and m_flush materials.
  static engine::physics_material* debris_material();
  static engine::physics_material* flush_material();
  // The sound catalogue's shell explosion, and one of its baby cries at random.
  static engine::audio_clip* shell_explosion_clip();
  static engine::audio_clip* random_baby_cry();
  // Forward direction of the rotation waypoint nearest to a position (the way the colon runs);
  // without waypoints, the camera's forward direction.
  static engine::vec3 flush_forward(const engine::vec3& position);
  // The endoscope camera: the gameplay camera's transform, else the object "/3d_camera".
  static engine::transform* camera_transform();
  // Volume of the first audio source on the object or its descendants.
  static void set_audio_volume(engine::scene_object& o, float volume);
  static void stop_music(float fade_time);
  static void show_flash();
  // A blast at a point: the endoscope's view shakes (degrees, fading over seconds) and its body
  // is thrown away from the point, the harder the nearer (speed at one unit away).
  static void blast_camera(const engine::vec3& at, float shake_degrees, float shake_seconds, float throw_speed);
};

}  // namespace pellimor
