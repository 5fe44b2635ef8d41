#pragma once
// The base of everything in a level that the instruments act on: polyps, swallowed objects,
// parasites, body parts, gibs, blood fountains, the colon wall and the monster.
//
// A thing knows its kind (its file's member "m_kind"), its health in seconds of exposure to
// an instrument, its rigid body, colliders and renderer, and the effects prepared for it when it
// first runs: a blood fountain, a death explosion, gibs and splats on the wall.
//
// Life of a thing (what the families' physics steps do with it):
//   on the wall  kinematic, rides the pulsating colon from m_start_position
//   loose        dynamic after start_pluck / release_from_grabber; settles after 1 to 2 s
//   settled      kinematic again, rides the wall from where it came to rest
//   held         kinematic, parented to the grabber's target
//   flushing     dynamic, drifts back along the colon until it is out of sight
//   gone         scene object inactive (never destroyed: the level tallies inactive ailments)
//
// What the instruments call: do_damage / reset_hp and m_hp, start_pluck, attach_to_grabber,
// release_from_grabber, start_flush, gib_and_explode, on_damaged, on_snap_back; they read
// m_thing_type, m_is_plucked, m_is_grabbed, m_is_flushing, m_rigidbody, m_renderer and
// m_start_position.
#include <vector>

#include "frame/thing_type.hpp"
#include "platform/core/math.hpp"
#include "platform/io/object_template_fwd.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class collider;
class physics_material;
class renderer;
class rigid_body;
class scene_object;
class transform;
}  // namespace engine

namespace pellimor {

class blood_fountain;

class thing : public engine::component {
 public:
  // Settling: a loose thing is left alone for c_settle_min, may freeze when at rest until
  // c_settle_max, and freezes whatever its speed after that.
  static constexpr float c_settle_min = 1.0f;
  static constexpr float c_settle_max = 2.0f;
  static constexpr float c_settle_speed = 0.01f;
  // A settled thing this far from where it was created or released fell through the wall.
  static constexpr float c_fell_through_distance = 9.0f;
  // Flushing: water stamped every c_flush_stamp_interval; out of play beyond these distances.
  static constexpr float c_flush_stamp_interval = 1.0f;
  static constexpr float c_flush_stamp_radius = 1.5f;
  static constexpr float c_flush_keep_sqr = 20.25f;   // within 4.5 units: still in view
  static constexpr float c_flush_gone_sqr = 196.0f;   // beyond 14 units: gone
  static constexpr float c_flush_behind_dot = -0.1f;  // behind the camera: gone
  static constexpr float c_flush_speed = 1.333f;
  // How near the endoscope's centre (plus the thing's own size) the flow turns a flushed thing
  // aside: the endoscope's body and the instruments' reach.
  static constexpr float c_flush_bumper = 0.75f;
  // Splats: tries per origin and the reach of each throw.
  static constexpr int c_splat_tries = 48;
  static constexpr float c_splat_reach = 6.5f;

  // The member "m_kind" of its template or scene (frame/kind_field.hpp).
  thing_type m_thing_type = thing_type::none;
  // Seconds of exposure left; the instrument at work sets it with reset_hp and spends it with
  // do_damage.
  float m_hp = 0.0f;
  // The rest point on the wall at rest shape, which move_with_colon displaces with the breathing;
  // a settling thing moves it to where it stops.
  engine::vec3 m_start_position{0.0f};
  // Game time (s) the thing last went loose; settling counts from it.
  float m_dynamic_start_time = 0.0f;
  // Counted among the step's ailments when it first runs, if its kind is one. What the monster
  // throws at the player (its worms) and the monster passing through the chase are not: what
  // the player could clear is counted, not what the fight sets loose.
  bool m_counts_as_ailment = true;
  // Torn from the wall (or made loose, as swallowed objects are): rides its own physics.
  bool m_is_plucked = false;
  bool m_is_grabbed = false;
  bool m_is_flushing = false;
  engine::renderer* m_renderer = nullptr;
  std::vector<engine::collider*> m_collider;
  engine::rigid_body* m_rigidbody = nullptr;
  // Its own transform, cached on awake.
  engine::transform* m_ctransform = nullptr;
  // Made on start for kinds that bleed, shown when plucked or blown up; null otherwise.
  blood_fountain* m_blood_fountain = nullptr;
  // Made inactive on start for kinds that burst; gib_and_explode shows it. Null otherwise.
  engine::scene_object* m_death_explosion = nullptr;
  std::vector<thing*> m_gibs;  // each a grabbable
  // Seconds until the flushing thing next wets the wall around it.
  float m_flush_timer = 0.0f;
  // The scene objects of its colliders: on the kind's layer while on the wall, moved to the
  // default layer when plucked.
  std::vector<engine::scene_object*> m_obstruction_gos;
  // Where it was last released (or created); settling this far from it means it fell through.
  engine::vec3 m_release_position{0.0f};
  // The pose on awake, where a thing that fell through the wall is put back.
  engine::vec3 m_awake_position{0.0f};
  engine::quat m_awake_rotation{1, 0, 0, 0};
  // Wall splats scattered on start, hidden until the thing is blown up.
  std::vector<engine::scene_object*> m_splats;
  // World direction a pluck throws it and its gibs: up of its blood_direction marker (or its own).
  engine::vec3 m_pluck_vector{0.0f, 1.0f, 0.0f};

  // Creation step: kind, layers, cached parts, plucked state, rest pose.
  void awake() override;
  // Joins and leaves the list of things in play.
  void on_enable() override;
  void on_disable() override;
  // Every enabled thing on an active object, in the order they came into play (the colon too).
  static const std::vector<thing*>& in_play();
  // First-run step: registers as an ailment and prepares fountain, gibs, explosion, splats.
  void start() override;

  virtual void start_flush();
  virtual void on_flush_completion();
  // Tears the thing loose and throws it along _grab_vector plus its pluck direction.
  virtual void start_pluck(const engine::vec3& _grab_vector, float _spread_mult, float _force_mult);
  // Each physics step while loose: settle, and put back a thing that fell through the wall.
  virtual void on_dynamic_update();
  virtual void on_collision_error_reset() {}
  virtual void on_explode() {}
  virtual void on_damaged() {}
  virtual void on_damaged(const engine::vec3& /*point*/) {}
  virtual void on_snap_back() {}

  // m_hp -= frame time; true when it has run out.
  bool do_damage();
  void reset_hp(float _value) { m_hp = _value; }
  void attach_to_grabber(engine::transform* _new_parent);
  void release_from_grabber();
  // Blows the thing up at an instrument's aiming point: throws its gibs, shows its fountain,
  // explosion and splats, and takes it out of play.
  void gib_and_explode(const engine::vec3& position);
  // Puts the body onto the displaced wall at its rest point.
  void move_with_colon();

  // Throws c_splat_tries splats from origin, about direction, onto the colon; appends them to ls.
  void scatter_splats(const engine::vec3& origin, const engine::vec3& direction,
                      const std::vector<const engine::object_template*>& splats,
                      std::vector<engine::scene_object*>& ls);
  void enable_blood_fountain();
  void enable_blood_explosion(const engine::vec3& position);
  void enable_splats();
  // Each physics step while flushing: drift back along the colon, wet the wall, leave play
  // once out of sight.
  void on_flush_update();
  void apply_physics_material(engine::physics_material* _ph);

  // The world centre of what the thing draws (its own position without a renderer).
  engine::vec3 rendered_centre() const;

 protected:
  // The kind's gib templates with the scale range of each, in order.
  struct gib_spec {
    const engine::object_template* tpl;
    float min_scale;
    float max_scale;
  };
  static std::vector<gib_spec> gib_specs(thing_type kind);

 private:
  void prepare_blood_fountain();
  void prepare_gibs();
  void prepare_death_explosion();
  void prepare_splats();
  engine::vec3 first_blood_direction_up(engine::transform*& marker) const;
};

}  // namespace pellimor
