/*
 * Passes a rigid body's state and forces between game code and its Bullet body, which the physics
 * world hands out through ready(). While the body is out of the world, getters fall back on the
 * object's transform or the stored velocities, and forces are dropped. Forces and velocity changes
 * reach dynamic bodies only; a kinematic one is moved by targets. Setters for mass, gravity and
 * constraints store the value and mark the world dirty, so Bullet sees them at the next refresh.
 */
#include "platform/physics/rigid_body.hpp"

#include <algorithm>

#include "platform/physics/bullet_records.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/transform.hpp"

namespace engine {

using detail::from_bt;
using detail::to_bt;

namespace {
physics_world& pw() { return physics_world::instance(); }

// The live Bullet body of a dynamic rigid body, or nullptr (out of the world, or kinematic).
btRigidBody* dynamic_body(const rigid_body& rb) {
  auto* b = pw().ready(rb);
  if (!b || b->kinematic) return nullptr;
  return b->body.get();
}

// Setting a velocity directly bypasses the axis factors that Bullet applies to forces and
// impulses, so they are applied here: a factor of (1, 0, 1) turns (2, 3, 4) into (2, 0, 4).
btVector3 masked(const btVector3& v, const btVector3& factor) { return v * factor; }
}  // namespace

rigid_body::rigid_body() : m_rec(std::make_unique<detail::body_rec>()) { m_rec->owner = this; }

// The world must drop the body here, while m_rec still exists; members are destroyed after this
// body has run.
rigid_body::~rigid_body() { pw().destroyed(*this); }

void rigid_body::on_enable() { pw().add(*this); }
void rigid_body::on_disable() { pw().remove(*this); }

void rigid_body::set_mass(float m) {
  // Bullet takes a mass of 0 as a static body, so the mass stays above it. Clamping before the
  // comparison keeps a repeated set_mass(0) from invalidating the world again.
  m = std::max(m, 1e-7f);
  if (m == m_mass) return;
  m_mass = m;
  pw().invalidate();
}

void rigid_body::set_is_kinematic(bool value) { pw().set_kinematic(*this, value); }

void rigid_body::set_use_gravity(bool value) {
  if (value == m_use_gravity) return;
  m_use_gravity = value;
  pw().invalidate();
}

void rigid_body::set_constraints(int c) {
  if (c == m_constraints) return;
  m_constraints = c;
  pw().invalidate();
}

void rigid_body::set_freeze_rotation(bool value) {
  // Constraint bits outside the freeze_rotation mask are kept.
  set_constraints(value ? (m_constraints | body_constraints::freeze_rotation)
                        : (m_constraints & ~body_constraints::freeze_rotation));
}

vec3 rigid_body::position() const {
  if (auto* b = pw().ready(*this)) return from_bt(b->body->getWorldTransform().getOrigin());
  return transform().position();
}

quat rigid_body::rotation() const {
  if (auto* b = pw().ready(*this)) return from_bt(b->body->getWorldTransform().getRotation());
  return transform().rotation();
}

// The world places a whole pose, so each setter passes the current value of the other half.
void rigid_body::set_position(const vec3& p) { pw().place(*this, p, rotation()); }
void rigid_body::set_rotation(const quat& r) { pw().place(*this, position(), glm::normalize(r)); }

void rigid_body::move_position(const vec3& p) {
  auto* b = pw().ready(*this);
  if (!b || !b->kinematic) {
    set_position(p);
    return;
  }
  // The target is a whole pose shared with move_rotation. The first of the two calls starts it
  // from the current pose, and the second must not, or it would undo the first.
  if (!b->has_move) b->move_target = b->body->getWorldTransform();
  b->move_target.setOrigin(to_bt(p));
  b->has_move = true;
}

void rigid_body::move_rotation(const quat& r) {
  auto* b = pw().ready(*this);
  if (!b || !b->kinematic) {
    set_rotation(r);
    return;
  }
  if (!b->has_move) b->move_target = b->body->getWorldTransform();
  b->move_target.setRotation(to_bt(glm::normalize(r)));
  b->has_move = true;
}

vec3 rigid_body::velocity() const {
  if (auto* b = pw().ready(*this)) return from_bt(b->body->getLinearVelocity());
  return m_velocity;
}

// There are three cases: a dynamic body takes the velocity at once, a body out of the world stores
// it, and a kinematic body in the world ignores it. Bullet does not integrate a sleeping body,
// hence the wake-up.
void rigid_body::set_velocity(const vec3& v) {
  if (auto* body = dynamic_body(*this)) {
    body->setLinearVelocity(to_bt(v));
    body->activate(true);
  } else if (!pw().ready(*this)) {
    m_velocity = v;
  }
}

vec3 rigid_body::angular_velocity() const {
  if (auto* b = pw().ready(*this)) return from_bt(b->body->getAngularVelocity());
  return m_angular_velocity;
}

void rigid_body::set_angular_velocity(const vec3& w) {
  if (auto* body = dynamic_body(*this)) {
    body->setAngularVelocity(to_bt(w));
    body->activate(true);
  } else if (!pw().ready(*this)) {
    m_angular_velocity = w;
  }
}

void rigid_body::add_force(const vec3& force, force_mode mode) {
  auto* body = dynamic_body(*this);
  if (!body) return;
  const btVector3 f = to_bt(force);
  switch (mode) {
    case force_mode::force: body->applyCentralForce(f); break;
    // Bullet divides by the mass, so it is multiplied in first: an acceleration of 3 on mass 2
    // becomes a force of 6.
    case force_mode::acceleration: body->applyCentralForce(f * m_mass); break;
    case force_mode::impulse: body->applyCentralImpulse(f); break;
    case force_mode::velocity_change:
      body->setLinearVelocity(body->getLinearVelocity() + masked(f, body->getLinearFactor()));
      break;
  }
  body->activate(true);
}

void rigid_body::add_relative_force(const vec3& force, force_mode mode) { add_force(rotation() * force, mode); }

void rigid_body::add_torque(const vec3& torque, force_mode mode) {
  auto* body = dynamic_body(*this);
  if (!body) return;
  const btVector3 t = to_bt(torque);
  switch (mode) {
    case force_mode::force: body->applyTorque(t); break;
    case force_mode::impulse: body->applyTorqueImpulse(t); break;
    // This mode and velocity_change set the spin directly and so ignore the inertia. The length of
    // the last step stands in for the coming one: 10 over 0.02 s adds 0.2.
    case force_mode::acceleration:
      // An angular acceleration over the coming step.
      body->setAngularVelocity(body->getAngularVelocity() +
                               masked(t * pw().last_step(), body->getAngularFactor()));
      break;
    case force_mode::velocity_change:
      body->setAngularVelocity(body->getAngularVelocity() + masked(t, body->getAngularFactor()));
      break;
  }
  body->activate(true);
}

void rigid_body::add_relative_torque(const vec3& torque, force_mode mode) { add_torque(rotation() * torque, mode); }

void rigid_body::add_force_at_position(const vec3& force, const vec3& position, force_mode mode) {
  auto* body = dynamic_body(*this);
  if (!body) return;
  // The lever arm runs from the centre of mass in world axes; a force whose line passes through
  // that centre adds no spin.
  const btVector3 rel = to_bt(position) - body->getCenterOfMassPosition();
  const btVector3 f = to_bt(force);
  switch (mode) {
    case force_mode::force: body->applyForce(f, rel); break;
    case force_mode::acceleration: body->applyForce(f * m_mass, rel); break;
    case force_mode::impulse: body->applyImpulse(f, rel); break;
    // The mass factor makes only the linear change independent of mass; the spin gained still
    // depends on the inertia.
    case force_mode::velocity_change: body->applyImpulse(f * m_mass, rel); break;
  }
  body->activate(true);
}

// Adds the part due to spin to the linear velocity: turning at 2 about y, a point 1 along x from
// the centre gains -2 along z. Out of the world only the stored linear velocity counts.
vec3 rigid_body::get_point_velocity(const vec3& world_point) const {
  auto* b = pw().ready(*this);
  if (!b) return m_velocity;
  return from_bt(b->body->getVelocityInLocalPoint(to_bt(world_point) - b->body->getCenterOfMassPosition()));
}

bool rigid_body::is_sleeping() const {
  auto* b = pw().ready(*this);
  return b && b->body->getActivationState() == ISLAND_SLEEPING;
}

void rigid_body::sleep() {
  if (auto* body = dynamic_body(*this)) {
    // Without clearing the velocities the body would resume its old motion on waking. The state is
    // forced because setActivationState does nothing on a body whose deactivation is disabled.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->forceActivationState(ISLAND_SLEEPING);
  }
}

void rigid_body::wake_up() {
  if (auto* body = dynamic_body(*this)) body->activate(true);
}

namespace {
const registration<rigid_body> k_rigid_body("rigid_body", [](auto& f) {
  f.field("m_mass", &rigid_body::m_mass);
  f.field("m_drag", &rigid_body::m_drag);
  f.field("m_angular_drag", &rigid_body::m_angular_drag);
  f.field("m_use_gravity", &rigid_body::m_use_gravity);
  f.field("m_is_kinematic", &rigid_body::m_is_kinematic);
  f.field("m_constraints", &rigid_body::m_constraints);
  f.field("m_max_angular_velocity", &rigid_body::m_max_angular_velocity);
  // This flag has no storage of its own and edits the rotation bits of m_constraints, so whichever
  // of the two fields is read last decides them.
  f.custom("m_freeze_rotation", [](rigid_body& b, const json& j, const load_context& c) {
    bool v = false;
    field_io<bool>::read(j, v, c);
    b.m_constraints = v ? (b.m_constraints | body_constraints::freeze_rotation)
                        : (b.m_constraints & ~body_constraints::freeze_rotation);
  });
});
}  // namespace

}  // namespace engine
