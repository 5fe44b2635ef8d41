#pragma once
// What the physics world keeps in Bullet for each rigid body and collider. Only the physics
// sources include this; game code sees the components alone.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.hpp"

namespace engine {

class collider;
class rigid_body;

namespace detail {

inline btVector3 to_bt(const vec3& v) { return {v.x, v.y, v.z}; }
inline vec3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion to_bt(const quat& q) { return {q.x, q.y, q.z, q.w}; }
inline quat from_bt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform to_bt(const vec3& p, const quat& r) { return btTransform(to_bt(r), to_bt(p)); }

// Tags in btCollisionObject::getUserIndex(), telling what its user pointer is.
inline constexpr int tag_body = 1;
inline constexpr int tag_collider = 2;

struct body_rec;

// Triangle data that a Bullet mesh shape points into; lives as long as the shape.
struct mesh_storage {
  std::vector<btScalar> vertices;  // x, y, z per vertex, scaled
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
};

struct collider_rec {
  collider* owner = nullptr;
  std::uint64_t id = 0;
  bool registered = false;  // enabled on an active object
  body_rec* body = nullptr;  // the rigid body it belongs to, or none (static)
  bool trigger = false;
  int layer = 0;
  bool concave = false;  // the shape is a triangle mesh

  mesh_storage mesh;  // before the shape, which points into it
  std::unique_ptr<btCollisionShape> shape;
  std::vector<float> key;  // the parameters `shape` was built from
  bool built = false;

  // Own collision object: static colliders and every trigger.
  std::unique_ptr<btCollisionObject> object;
  bool object_in_world = false;
  bool object_has_body = false;  // flags and filters were set for an attached trigger
  std::uint32_t object_group = 0;
  std::uint32_t object_mask = 0;
  vec3 object_pos{0.0f};
  quat object_rot{1, 0, 0, 0};

  // Pose relative to its body, for colliders that are part of a body's shape.
  btTransform local = btTransform::getIdentity();
};

struct body_rec {
  rigid_body* owner = nullptr;
  bool registered = false;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<collider_rec*> colliders;  // attached, not triggers; ordered by id
  collider_rec* direct = nullptr;  // the one collider whose shape is the body's own (no compound)
  bool in_world = false;
  bool shape_dirty = true;

  // Settings as applied to Bullet, compared with the component's fields each step.
  bool kinematic = false;
  float mass = 1.0f;
  bool gravity = true;
  int constraints = 0;
  std::uint32_t group = 0;
  std::uint32_t mask = 0;

  // The object's world pose as last seen or written, to notice moves made through the transform.
  vec3 pos{0.0f};
  quat rot{1, 0, 0, 0};
  // The Bullet pose last written to the object, so bodies put to sleep still hand over their last move.
  btTransform written = btTransform::getIdentity();
  bool moved = false;  // kinematic: moved since the last step (wakes what it touches)
  bool has_move = false;  // kinematic move towards a target during the next step
  btTransform move_target = btTransform::getIdentity();
};

}  // namespace detail
}  // namespace engine
