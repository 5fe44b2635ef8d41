/*
 * Ties a collider's life to the physics world: construction and destruction announce it, enabling
 * and disabling add and remove it. Shape setters only invalidate the world, which rebuilds later;
 * the material setter need not, because contacts read the material from the collider when they are
 * made.
 */
#include "platform/physics/collider.hpp"

#include "platform/physics/bullet_records.hpp"
#include "platform/physics/physics_world.hpp"

namespace engine {

collider::collider() : m_rec(std::make_unique<detail::collider_rec>()) { physics_world::instance().created(*this); }

collider::~collider() { physics_world::instance().destroyed(*this); }

void collider::set_is_trigger(bool value) {
  m_is_trigger = value;
  shape_changed();
}

void collider::set_center(const vec3& c) {
  m_center = c;
  shape_changed();
}

void collider::set_material(physics_material* m) { m_material = m; }

rigid_body* collider::attached_rigid_body() const { return physics_world::find_body(*this); }

std::uint64_t collider::id() const { return m_rec->id; }

void collider::on_enable() { physics_world::instance().add(*this); }
void collider::on_disable() { physics_world::instance().remove(*this); }

void collider::shape_changed() { physics_world::instance().invalidate(); }

}  // namespace engine
