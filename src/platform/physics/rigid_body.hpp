#pragma once
// A body moved by the physics: dynamic (forces, gravity, collisions) or kinematic (moved only by
// its owner). Its object's transform follows it after every physics step; moving the transform
// by hand moves the body (without pushing anything on the way).
#include <cstdint>
#include <memory>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {

namespace detail {
struct body_rec;
}

// How add_force and add_torque treat their vector.
enum class force_mode {
  force,            // over the step, scaled by 1 / mass
  acceleration,     // over the step, whatever the mass
  impulse,          // at once, scaled by 1 / mass
  velocity_change,  // at once, whatever the mass
};

// Bits of rigid_body::m_constraints.
namespace body_constraints {
inline constexpr int none = 0;
inline constexpr int freeze_position_x = 2;
inline constexpr int freeze_position_y = 4;
inline constexpr int freeze_position_z = 8;
inline constexpr int freeze_rotation_x = 16;
inline constexpr int freeze_rotation_y = 32;
inline constexpr int freeze_rotation_z = 64;
inline constexpr int freeze_position = 14;
inline constexpr int freeze_rotation = 112;
inline constexpr int freeze_all = 126;
}  // namespace body_constraints

class rigid_body : public component {
 public:
  float m_mass = 1.0f;
  float m_drag = 0.0f;             // linear: velocity loses drag × step of itself per step
  float m_angular_drag = 0.05f;
  bool m_use_gravity = true;
  bool m_is_kinematic = false;
  int m_constraints = body_constraints::none;
  float m_max_angular_velocity = 7.0f;  // radians per second

  rigid_body();
  ~rigid_body() override;

  float mass() const { return m_mass; }
  void set_mass(float m);
  bool is_kinematic() const { return m_is_kinematic; }
  void set_is_kinematic(bool value);
  bool use_gravity() const { return m_use_gravity; }
  void set_use_gravity(bool value);
  float drag() const { return m_drag; }
  void set_drag(float d) { m_drag = d < 0.0f ? 0.0f : d; }
  float angular_drag() const { return m_angular_drag; }
  void set_angular_drag(float d) { m_angular_drag = d < 0.0f ? 0.0f : d; }
  int constraints() const { return m_constraints; }
  void set_constraints(int c);
  bool freeze_rotation() const { return (m_constraints & body_constraints::freeze_rotation) == body_constraints::freeze_rotation; }
  void set_freeze_rotation(bool value);

  // The physics pose. Setting it moves the body there at once, without pushing anything.
  vec3 position() const;
  void set_position(const vec3& p);
  quat rotation() const;
  void set_rotation(const quat& r);
  // Kinematic bodies: move there during the next step, pushing dynamic bodies in the way.
  // On a dynamic body these set the pose like set_position / set_rotation.
  void move_position(const vec3& p);
  void move_rotation(const quat& r);

  vec3 velocity() const;
  void set_velocity(const vec3& v);
  vec3 angular_velocity() const;  // radians per second, world axes
  void set_angular_velocity(const vec3& w);

  void add_force(const vec3& force, force_mode mode = force_mode::force);
  void add_relative_force(const vec3& force, force_mode mode = force_mode::force);
  void add_torque(const vec3& torque, force_mode mode = force_mode::force);
  void add_relative_torque(const vec3& torque, force_mode mode = force_mode::force);
  void add_force_at_position(const vec3& force, const vec3& position, force_mode mode = force_mode::force);
  // Velocity of the body at a world point, rotation included.
  vec3 get_point_velocity(const vec3& world_point) const;

  bool is_sleeping() const;
  void sleep();
  void wake_up();

  void on_enable() override;
  void on_disable() override;

 private:
  friend class physics_world;
  std::unique_ptr<detail::body_rec> m_rec;
  // Kept while the body is out of the world (inactive object); given to it when it enters.
  vec3 m_velocity{0.0f};
  vec3 m_angular_velocity{0.0f};
};

}  // namespace engine
