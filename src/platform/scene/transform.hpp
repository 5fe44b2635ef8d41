/*
 * Holds an object's pose relative to its parent, together with the links that form the scene tree.
 * Position, rotation and scale are stored in local terms and no field keeps a world pose, so
 * moving a parent needs no update of its children's fields. The local setters write those fields
 * directly, while the parent and child links are also edited by the world class, which has to keep
 * both ends in step. The owner and the linked transforms are plain pointers, not owned here.
 */
#pragma once
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

class scene_object;

enum class space { self, world };

// Position, rotation and scale of a scene object, relative to its parent.
class transform {
 public:
  explicit transform(scene_object& owner) : m_owner(&owner) {}
  // Parents, children and scene root lists refer to a transform by address, so a copy would carry
  // links that no other node knows about.
  transform(const transform&) = delete;
  transform& operator=(const transform&) = delete;

  scene_object& game_object() const { return *m_owner; }

  vec3 local_position() const { return m_local_position; }
  quat local_rotation() const { return m_local_rotation; }
  vec3 local_scale() const { return m_local_scale; }
  vec3 local_euler_angles() const;
  void set_local_position(const vec3& p) { m_local_position = p; }
  // Keeps the stored rotation at unit length: (2, 0, 0, 0) is stored as (1, 0, 0, 0).
  void set_local_rotation(const quat& r) { m_local_rotation = glm::normalize(r); }
  void set_local_scale(const vec3& s) { m_local_scale = s; }
  void set_local_euler_angles(const vec3& degrees);

  vec3 position() const;
  quat rotation() const;
  vec3 euler_angles() const;
  vec3 lossy_scale() const;
  void set_position(const vec3& p);
  void set_rotation(const quat& r);
  void set_euler_angles(const vec3& degrees);
  void set_position_and_rotation(const vec3& p, const quat& r);

  vec3 forward() const;
  vec3 up() const;
  vec3 right() const;
  void set_forward(const vec3& f);
  void set_up(const vec3& u);

  mat4 local_matrix() const;
  mat4 local_to_world() const;
  mat4 world_to_local() const;
  vec3 transform_point(const vec3& p) const;
  vec3 inverse_transform_point(const vec3& p) const;
  vec3 transform_direction(const vec3& d) const;  // rotation only
  vec3 inverse_transform_direction(const vec3& d) const;
  vec3 transform_vector(const vec3& v) const;  // rotation and scale
  vec3 inverse_transform_vector(const vec3& v) const;

  void translate(const vec3& delta, space relative_to = space::self);
  void rotate(const vec3& euler_degrees, space relative_to = space::self);
  void rotate(const vec3& axis, float degrees, space relative_to = space::self);
  void rotate_around(const vec3& point, const vec3& axis, float degrees);
  void look_at(const vec3& target, const vec3& world_up = vec3(0, 1, 0));

  transform* parent() const { return m_parent; }
  transform& root();
  // Keeps the world pose by default, as engines do.
  void set_parent(transform* new_parent, bool world_position_stays = true);
  // Returns the live list, so copy it before a loop whose body may reparent or destroy a child.
  const std::vector<transform*>& children() const { return m_children; }
  int child_count() const { return static_cast<int>(m_children.size()); }
  transform* get_child(int index) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_last_sibling();
  void set_as_first_sibling();
  // Finds a descendant by a "/"-separated path of names; ".." steps to the parent.
  transform* find(std::string_view relative_path) const;
  bool is_child_of(const transform& other) const;
  // Path from the root, as "/a/b/c".
  std::string path() const;

 private:
  friend class world;
  scene_object* m_owner;
  // Null for a root, which is then listed in its scene's m_roots instead of a parent's m_children.
  transform* m_parent = nullptr;
  std::vector<transform*> m_children;
  vec3 m_local_position{0.0f};
  quat m_local_rotation{1, 0, 0, 0};
  vec3 m_local_scale{1.0f};
};

}  // namespace engine
