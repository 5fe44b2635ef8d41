#pragma once
// The base of the shapes that take part in physics. A collider belongs to the nearest rigid body
// on its object or above it (several colliders under one body make one compound shape); one
// without a rigid body is static. A trigger collider does not collide: it reports colliders
// entering and leaving it through on_trigger_enter / on_trigger_exit.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

class btCollisionShape;

namespace engine {

class physics_material;
class physics_world;
class rigid_body;

namespace detail {
struct collider_rec;
}

class collider : public component {
 public:
  bool m_is_trigger = false;
  vec3 m_center{0.0f};  // in the object's local space
  physics_material* m_material = nullptr;  // null: the default surface

  collider();
  ~collider() override;

  bool is_trigger() const { return m_is_trigger; }
  void set_is_trigger(bool value);
  vec3 center() const { return m_center; }
  void set_center(const vec3& c);
  physics_material* material() const { return m_material; }
  // Applied to new contacts from now on.
  void set_material(physics_material* m);
  // The rigid body this collider moves with, or nullptr for a static collider.
  rigid_body* attached_rigid_body() const;
  // Unique for the run; orders events and query results.
  std::uint64_t id() const;

  void on_enable() override;
  void on_disable() override;

  // For the physics world: the values the shape depends on, and the shape built from them.
  virtual void shape_key(std::vector<float>& key, const vec3& scale, bool dynamic_body) const = 0;
  virtual std::unique_ptr<btCollisionShape> build_shape(const vec3& scale, bool dynamic_body,
                                                        detail::collider_rec& rec) const = 0;
  virtual bool uses_center() const { return true; }

 protected:
  // Shape parameters changed: rebuild before the next query or step.
  void shape_changed();

 private:
  friend class physics_world;
  std::unique_ptr<detail::collider_rec> m_rec;
};

}  // namespace engine
