/*
 * Keeps position, rotation and scale relative to the parent, and derives world values from them by
 * walking up the parent chain on each call. World setters do the reverse, converting the wanted
 * value into the parent's space before storing it. Since no world value is cached, moving a parent
 * needs no update of its children, but deep trees cost more to query. Changes of parent go through
 * the world, which also holds the lists of root objects.
 */
#include "platform/scene/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace engine {

vec3 transform::local_euler_angles() const { return math::euler_angles(m_local_rotation); }
void transform::set_local_euler_angles(const vec3& d) { m_local_rotation = math::euler(d); }

// Applies scale first, then rotation, then translation. With position (1, 0, 0), scale 2 and no
// rotation, the local point (1, 0, 0) maps to (3, 0, 0).
mat4 transform::local_matrix() const {
  mat4 m = glm::translate(mat4(1.0f), m_local_position) * glm::mat4_cast(m_local_rotation);
  return glm::scale(m, m_local_scale);
}

mat4 transform::local_to_world() const {
  mat4 m = local_matrix();
  // Each parent multiplies from the left, so the outermost transform is applied last.
  for (auto* p = m_parent; p; p = p->m_parent) m = p->local_matrix() * m;
  return m;
}

// Needs a non-zero scale on each axis up the chain, because a matrix flattened by a zero scale has
// no inverse.
mat4 transform::world_to_local() const { return glm::inverse(local_to_world()); }

vec3 transform::position() const {
  // The local position is already expressed in the parent's space, so the parent's matrix alone
  // takes it to the world.
  if (!m_parent) return m_local_position;
  return m_parent->transform_point(m_local_position);
}

quat transform::rotation() const {
  quat r = m_local_rotation;
  for (auto* p = m_parent; p; p = p->m_parent) r = p->m_local_rotation * r;
  // Normalising removes the rounding error that builds up over a long chain of products.
  return glm::normalize(r);
}

vec3 transform::euler_angles() const { return math::euler_angles(rotation()); }

// Multiplies the scales axis by axis and ignores rotation, so the result is only approximate below
// a rotated parent with uneven scale.
vec3 transform::lossy_scale() const {
  vec3 s = m_local_scale;
  for (auto* p = m_parent; p; p = p->m_parent) s *= p->m_local_scale;
  return s;
}

void transform::set_position(const vec3& p) {
  m_local_position = m_parent ? m_parent->inverse_transform_point(p) : p;
}

void transform::set_rotation(const quat& r) {
  // Solves parent * local = r for the local rotation.
  m_local_rotation = m_parent ? glm::normalize(glm::inverse(m_parent->rotation()) * r) : glm::normalize(r);
}

void transform::set_euler_angles(const vec3& d) { set_rotation(math::euler(d)); }

void transform::set_position_and_rotation(const vec3& p, const quat& r) {
  set_position(p);
  set_rotation(r);
}

vec3 transform::forward() const { return rotation() * math::forward; }
vec3 transform::up() const { return rotation() * math::up; }
vec3 transform::right() const { return rotation() * math::right; }
void transform::set_forward(const vec3& f) { set_rotation(math::look_rotation(f, math::up)); }
// The rotation is worked out from the up vector alone, so the current heading is not kept.
void transform::set_up(const vec3& u) { set_rotation(math::from_to_rotation(math::up, u)); }

// Points use w = 1 and so pick up translation. Vectors, further down, use w = 0 and get rotation
// and scale only, while directions are just rotated and keep their length.
vec3 transform::transform_point(const vec3& p) const { return vec3(local_to_world() * vec4(p, 1.0f)); }
vec3 transform::inverse_transform_point(const vec3& p) const {
  return vec3(world_to_local() * vec4(p, 1.0f));
}
vec3 transform::transform_direction(const vec3& d) const { return rotation() * d; }
vec3 transform::inverse_transform_direction(const vec3& d) const { return glm::inverse(rotation()) * d; }
vec3 transform::transform_vector(const vec3& v) const { return vec3(local_to_world() * vec4(v, 0.0f)); }
vec3 transform::inverse_transform_vector(const vec3& v) const {
  return vec3(world_to_local() * vec4(v, 0.0f));
}

void transform::translate(const vec3& delta, space relative_to) {
  if (relative_to == space::world)
    set_position(position() + delta);
  else
    set_position(position() + transform_direction(delta));
}

void transform::rotate(const vec3& euler_degrees, space relative_to) {
  quat q = math::euler(euler_degrees);
  if (relative_to == space::self)
    m_local_rotation = glm::normalize(m_local_rotation * q);
  else
    set_rotation(q * rotation());
}

void transform::rotate(const vec3& axis, float degrees, space relative_to) {
  quat q = math::angle_axis(degrees, axis);
  if (relative_to == space::self)
    m_local_rotation = glm::normalize(m_local_rotation * q);
  else
    set_rotation(q * rotation());
}

void transform::rotate_around(const vec3& point, const vec3& axis, float degrees) {
  quat q = math::angle_axis(degrees, axis);
  // Swings the offset from the pivot, then turns the object by the same amount. With the pivot at
  // (1, 0, 0) and the object at (3, 0, 0), 180 degrees about y moves it to (-1, 0, 0).
  set_position(point + q * (position() - point));
  set_rotation(q * rotation());
}

void transform::look_at(const vec3& target, const vec3& world_up) {
  vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation is left alone.
  if (glm::dot(d, d) > 0.0f) set_rotation(math::look_rotation(d, world_up));
}

transform& transform::root() {
  transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return *t;
}

void transform::set_parent(transform* new_parent, bool world_position_stays) {
  if (new_parent == m_parent) return;
  for (auto* p = new_parent; p; p = p->m_parent)
    if (p == this) return;  // would make a cycle
  // Read before the change of parent, because these values depend on the old chain.
  vec3 wp = position();
  quat wr = rotation();
  vec3 ws = lossy_scale();
  world::instance().reparent(*m_owner, new_parent ? &new_parent->game_object() : nullptr);
  if (world_position_stays) {
    set_position(wp);
    set_rotation(wr);
    // Divides out the new parent's scale: a world scale of 6 under a parent scaled by 2 is stored
    // as 3. An axis where the parent's scale is zero keeps the world value, which avoids dividing
    // by zero.
    vec3 ps = m_parent ? m_parent->lossy_scale() : vec3(1.0f);
    m_local_scale = vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                         ps.z != 0 ? ws.z / ps.z : ws.z);
  }
}

transform* transform::get_child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return m_children[static_cast<std::size_t>(index)];
}

int transform::sibling_index() const {
  // Objects without a parent are ordered among the roots, whose list the world holds.
  const auto& list = m_parent ? m_parent->m_children : world::instance().roots_of(*m_owner);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void transform::set_sibling_index(int index) {
  auto& list = m_parent ? m_parent->m_children : world::instance().roots_of(*m_owner);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The range is taken after removal, so the index counts the other siblings. In a list of four, 9
  // is clamped to 3, which is the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  world::instance().touch();
}

// Far above a realistic child count; the clamp brings it down to the end.
void transform::set_as_last_sibling() { set_sibling_index(1 << 30); }
void transform::set_as_first_sibling() { set_sibling_index(0); }

// Walks a slash-separated path of child names, where ".." climbs to the parent. Empty parts are
// skipped, so a leading slash still starts from this transform, and an empty path returns the
// transform itself.
transform* transform::find(std::string_view path) const {
  const transform* t = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      t = t->m_parent;
      if (!t) return nullptr;
      continue;
    }
    const transform* next = nullptr;
    // The first child with the name is taken, and the search never goes back to try a later one
    // with the same name.
    for (auto* c : t->m_children)
      if (c->game_object().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<transform*>(t);
}

// A transform counts as a child of itself.
bool transform::is_child_of(const transform& other) const {
  for (auto* p = this; p; p = p->m_parent)
    if (p == &other) return true;
  return false;
}

std::string transform::path() const {
  std::string p;
  // Names are added in front while climbing, so the root comes first, as in "/root/arm/hand".
  for (auto* t = this; t; t = t->m_parent) p = "/" + t->game_object().name() + p;
  return p;
}

}  // namespace engine
