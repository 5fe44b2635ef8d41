#pragma once
// The Bullet world behind the physics components: keeps bodies and colliders in step with their
// scene objects, runs the fixed step, reports trigger enter and exit, and answers queries.
// One for the run; the physics service steps it and starts each run with a fresh world.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/collision_matrix.hpp"
#include "platform/physics/physics.hpp"

class btCollisionObject;
class btConvexShape;
class btDiscreteDynamicsWorld;

namespace engine {

class collider;
class rigid_body;

namespace detail {
struct body_rec;
struct collider_rec;
}  // namespace detail

class physics_world {
 public:
  static physics_world& instance();
  physics_world(const physics_world&) = delete;
  physics_world& operator=(const physics_world&) = delete;

  // A new, empty Bullet world; components that are still registered are rebuilt into it.
  void reset();
  void step(float dt);
  // Applies structural changes (new, removed or edited colliders and bodies) and transform moves.
  void refresh();
  void refresh_if_dirty() {
    if (m_dirty) refresh();
  }
  void invalidate() { m_dirty = true; }
  std::uint64_t step_count() const { return m_steps; }
  float last_step() const { return m_last_dt; }

  collision_matrix& layers() { return m_layers; }
  vec3 gravity() const { return m_gravity; }
  void set_gravity(const vec3& g);

  // Components.
  void created(collider& c);
  void destroyed(collider& c);
  void destroyed(rigid_body& b);
  void add(collider& c);
  void remove(collider& c);
  void add(rigid_body& b);
  void remove(rigid_body& b);
  // The Bullet body of a component, up to date with its transform; nullptr while out of the world.
  detail::body_rec* ready(const rigid_body& b);
  // The nearest active rigid body on the collider's object or above it.
  static rigid_body* find_body(const collider& c);
  void set_kinematic(rigid_body& b, bool kinematic);
  // Moves a body (teleport) and its object.
  void place(rigid_body& b, const vec3& p, const quat& r);

  // Queries.
  bool raycast(const vec3& origin, const vec3& direction, float max_distance, std::uint32_t mask,
               raycast_hit* hit, bool include_triggers);
  std::vector<raycast_hit> raycast_all(const vec3& origin, const vec3& direction, float max_distance,
                                       std::uint32_t mask, bool include_triggers);
  bool sphere_cast(const vec3& origin, float radius, const vec3& direction, float max_distance,
                   std::uint32_t mask, raycast_hit& hit, bool include_triggers);
  std::vector<collider*> overlap_sphere(const vec3& center, float radius, std::uint32_t mask,
                                        bool include_triggers);

  // Used by the query callbacks: which collider a Bullet hit refers to.
  detail::collider_rec* resolve(const btCollisionObject* object, int part, int index) const;

 private:
  physics_world();
  ~physics_world();
  struct bullet;

  void rebuild_body(detail::body_rec& b);
  void apply_body_settings(detail::body_rec& b);
  void poll_collider(detail::collider_rec& c);
  void attach(detail::collider_rec& c);
  void detach(detail::collider_rec& c);
  void place_own_object(detail::collider_rec& c);
  void remove_own_object(detail::collider_rec& c);
  void sync_transforms_in();
  void write_back();
  void update_triggers();
  void exit_pairs_of(detail::collider_rec& c);
  void deliver(detail::collider_rec& self, detail::collider_rec& other, bool enter);
  void fill_hit(raycast_hit& hit, detail::collider_rec& c, const vec3& point, const vec3& normal,
                float distance, int triangle) const;
  detail::collider_rec* alive(std::uint64_t id) const;

  std::unique_ptr<bullet> m_bt;
  collision_matrix m_layers;
  std::uint64_t m_layers_version = 0;
  vec3 m_gravity{0.0f, -9.81f, 0.0f};
  std::vector<detail::collider_rec*> m_colliders;  // registered, in registration order
  std::vector<detail::body_rec*> m_bodies;
  // A trigger pair in contact, by collider ids; each side is told of the enter once, and only a
  // side that was told hears of the exit.
  struct overlap {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool low_told = false;
    bool high_told = false;
  };
  overlap* find_overlap(std::uint64_t low, std::uint64_t high);

  std::vector<std::pair<std::uint64_t, detail::collider_rec*>> m_alive;  // every collider, by id
  std::vector<overlap> m_overlaps;  // sorted by (low, high)
  std::uint64_t m_next_id = 1;
  std::uint64_t m_steps = 0;
  float m_last_dt = 0.02f;
  bool m_dirty = true;
  bool m_in_refresh = false;
};

}  // namespace engine
