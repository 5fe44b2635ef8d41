/*
 * Mirrors enabled colliders and rigid bodies into a Bullet world and answers queries on it.
 * Components are only registered when they are added; refresh later compares them with their
 * records, rebuilds what differs and copies moved transforms in. A step refreshes, simulates,
 * writes poses back to the transforms and then reports trigger changes. A collider is either part
 * of its body's shape or has a Bullet object of its own, and user pointers lead back from Bullet
 * to the records. Callbacks may destroy colliders, so trigger code holds ids and looks them up
 * again.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_records.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_material.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"

namespace engine {

using detail::body_rec;
using detail::collider_rec;
using detail::from_bt;
using detail::to_bt;

namespace {

// Queries may ask for an infinite distance, but Bullet needs a finite end point; infinity times a
// zero direction component would be NaN.
constexpr float ray_length_cap = 1.0e5f;

// Climbs from the innermost shape outwards until one carries a collider record. A mesh contact
// starts at a temporary triangle without a user pointer, so its parent, the mesh shape, supplies
// the collider.
const physics_material* material_of(const btCollisionObjectWrapper* w) {
  for (; w; w = w->m_parent)
    if (auto* p = w->getCollisionShape()->getUserPointer()) return static_cast<collider_rec*>(p)->owner->material();
  return nullptr;
}

// Bullet multiplies the two surfaces' values; the game mixes them by the materials' combine modes.
bool combine_materials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                       const btCollisionObjectWrapper* w1, int, int) {
  const auto* a = material_of(w0);
  const auto* b = material_of(w1);
  cp.m_combinedFriction = physics_material::combined_friction(a, b);
  cp.m_combinedRestitution = physics_material::combined_bounciness(a, b);
  return true;
}

// What the pair filter needs to know about one Bullet object. A trigger on a moving body has that
// body set but does not count as dynamic; a static collider has no body.
struct object_info {
  const body_rec* body = nullptr;
  bool trigger = false;
  bool dynamic = false;
};

// The user index says which record type the user pointer holds, so it must be tested before the
// cast. An object with neither tag gives the empty defaults.
object_info info_of(const btCollisionObject* o) {
  object_info i;
  if (o->getUserIndex() == detail::tag_body) {
    auto* b = static_cast<const body_rec*>(o->getUserPointer());
    i.body = b;
    i.dynamic = !b->kinematic;
  } else if (o->getUserIndex() == detail::tag_collider) {
    auto* c = static_cast<const collider_rec*>(o->getUserPointer());
    i.body = c->body;
    i.trigger = c->trigger;
  }
  return i;
}

// Layers first; then pairs that can matter: something dynamic against anything, or a trigger
// against anything that has a body. A body's own colliders never meet each other.
struct pair_filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // The layer test is made here because an installed filter callback replaces Bullet's own group
    // and mask check. Both directions must agree.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto a = info_of(static_cast<const btCollisionObject*>(p0->m_clientObject));
    auto b = info_of(static_cast<const btCollisionObject*>(p1->m_clientObject));
    // The null test matters: two static objects both have a null body and would otherwise look
    // like parts of the same one.
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return a.dynamic || b.dynamic;
  }
};

bool is_trigger_object(const btCollisionObject* o) {
  return o->getUserIndex() == detail::tag_collider && static_cast<const collider_rec*>(o->getUserPointer())->trigger;
}

// Compares without a tolerance, so the smallest change counts as a move. That works because the
// stored side is a copy of a pose computed in the same way.
bool same_pose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// The absolute value of w is used because q and -q are the same rotation. The offset may be up to
// about a millionth of a unit.
bool identity(const btTransform& t) {
  const btQuaternion q = t.getRotation();
  return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(q.w()) - 1.0f) < 1e-7f;
}

// The velocity kept after a step of drag: v × max(0, 1 − drag × dt), as Bullet's damping.
float bullet_damping(float drag, float dt) {
  // Bullet multiplies the velocity by (1 - damping)^dt, so this solves for the damping that leaves
  // the wanted share. With drag 1 and dt 0.5 the share is 0.5 and the damping 1 - 0.5^2 = 0.75;
  // Bullet then computes 0.25^0.5 = 0.5. A share of zero or less means a full stop and never
  // reaches pow.
  const float keep = 1.0f - drag * dt;
  if (keep <= 0.0f) return 1.0f;
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Masking with 31 keeps the shift defined for a layer number out of range; 33 would land on bit 1.
std::uint32_t layer_bit(int layer) { return 1u << (layer & 31); }

// The pose of a collider relative to its body's object, through the local transforms (exact, so
// a moving body does not make its children look moved).
btTransform relative_pose(const collider& c, const rigid_body& b) {
  // Each round carries the point from one object's space into its parent's, and the loop ends
  // before the body's own transform. A collider on the body's object skips the loop and keeps just
  // its centre.
  vec3 p = c.uses_center() ? c.center() : vec3(0.0f);
  quat r = math::identity;
  const engine::transform* stop = &b.transform();
  for (const engine::transform* t = &c.transform(); t && t != stop; t = t->parent()) {
    p = t->local_rotation() * (t->local_scale() * p) + t->local_position();
    r = t->local_rotation() * r;
  }
  // A Bullet body's pose has no scale, so the body's scale goes into the offset: a child 1 unit
  // away under a body scaled by 2 ends up 2 units away.
  p *= b.transform().lossy_scale();
  return to_bt(p, r);
}

}  // namespace

// Member order matters. The world is constructed from the four members above it, and since members
// are destroyed in reverse order it goes before them.
struct physics_world::bullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  pair_filter filter;

  bullet() {
    // From here on pair_filter decides which objects may meet. With the forced bounds update
    // switched off below, code that moves an object by hand must also call updateSingleAabb, or
    // the broadphase keeps its old place.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders are refreshed when they move; everything else is active anyway.
    world.setForceUpdateAllAabbs(false);
  }
};

physics_world& physics_world::instance() {
  // Never destroyed: components may outlive everything else at exit.
  static physics_world* w = new physics_world;
  return *w;
}

// The contact callback is one global pointer for the whole process, not a setting of this Bullet
// world. It runs for objects that carry the custom material flag.
physics_world::physics_world() : m_bt(std::make_unique<bullet>()) {
  gContactAddedCallback = combine_materials;
  m_bt->world.setGravity(to_bt(m_gravity));
}

physics_world::~physics_world() = default;

// Empties the Bullet world and replaces it, while components stay registered. Everything is taken
// out of the old world before it is destroyed, and the cleared in-world flags make the next
// refresh put it into the new one. Running overlaps are dropped without exit events. Ids keep
// counting, so they stay unique across resets.
void physics_world::reset() {
  for (auto* b : m_bodies) {
    if (b->in_world) m_bt->world.removeRigidBody(b->body.get());
    b->in_world = false;
    b->shape_dirty = true;
  }
  for (auto* c : m_colliders) remove_own_object(*c);
  m_overlaps.clear();
  m_bt = std::make_unique<bullet>();
  m_bt->world.setGravity(to_bt(m_gravity));
  m_steps = 0;
  m_dirty = true;
}

void physics_world::set_gravity(const vec3& g) {
  m_gravity = g;
  // Bullet's own call passes over sleeping bodies, so the loop sets each body in the world as
  // well. Bodies outside it receive the new gravity in rebuild_body.
  m_bt->world.setGravity(to_bt(g));
  for (auto* b : m_bodies)
    if (b->in_world) apply_body_settings(*b);
}

// ---- registration -------------------------------------------------------------------------

void physics_world::created(collider& c) {
  // Called from the collider's constructor, when the derived part does not exist yet, so no
  // virtual method may be used here. Ids only grow and are appended, which keeps m_alive sorted
  // for the binary searches.
  c.m_rec->owner = &c;
  c.m_rec->id = m_next_id++;
  m_alive.emplace_back(c.m_rec->id, c.m_rec.get());
}

// Returns null once the collider has been destroyed. Code that runs callbacks keeps ids and asks
// here again, since a callback can free a record that a pointer still names.
collider_rec* physics_world::alive(std::uint64_t id) const {
  auto it = std::lower_bound(m_alive.begin(), m_alive.end(), id,
                             [](const auto& e, std::uint64_t v) { return e.first < v; });
  return it != m_alive.end() && it->first == id ? it->second : nullptr;
}

// The record is freed soon after this returns, so every list and Bullet object that points to it
// has to let go here. A collider that was disabled first has already left the lists and skips the
// first block.
void physics_world::destroyed(collider& c) {
  auto& rec = *c.m_rec;
  if (rec.registered) {
    rec.registered = false;
    std::erase(m_colliders, &rec);
    detach(rec);
    rec.body = nullptr;
    // Gone without being disabled (the end of the run): nobody is told.
    std::erase_if(m_overlaps, [&](const overlap& o) { return o.low == rec.id || o.high == rec.id; });
  }
  remove_own_object(rec);
  auto it = std::lower_bound(m_alive.begin(), m_alive.end(), rec.id,
                             [](const auto& e, std::uint64_t v) { return e.first < v; });
  if (it != m_alive.end() && it->first == rec.id) m_alive.erase(it);
  m_dirty = true;
}

// Bullet keeps a plain pointer to the body, so it must leave the world before its record goes.
void physics_world::destroyed(rigid_body& b) {
  if (b.m_rec->registered) remove(b);
  if (b.m_rec->in_world) m_bt->world.removeRigidBody(b.m_rec->body.get());
  b.m_rec->in_world = false;
}

// Building waits for the next refresh, when the collider's parents and its body can be looked up.
// A second call does nothing.
void physics_world::add(collider& c) {
  auto& rec = *c.m_rec;
  if (rec.registered) return;
  rec.registered = true;
  m_colliders.push_back(&rec);
  m_dirty = true;
}

// Detaching needs the old body pointer, so that is cleared afterwards. Exit events come last
// because they run game code, which must find the lists already settled. The built shape is kept
// and can be used again when the collider is enabled.
void physics_world::remove(collider& c) {
  auto& rec = *c.m_rec;
  if (!rec.registered) return;
  rec.registered = false;
  std::erase(m_colliders, &rec);
  detach(rec);
  rec.body = nullptr;
  m_dirty = true;
  exit_pairs_of(rec);
}

// The Bullet body is created on first use with an empty shape and a provisional mass; rebuild_body
// sets the real ones. Disabling keeps it, so enabling again only resets its state.
void physics_world::add(rigid_body& rb) {
  auto& b = *rb.m_rec;
  if (b.registered) return;
  b.owner = &rb;
  if (!b.body) {
    b.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.empty.get(), btVector3(0, 0, 0));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(detail::tag_body);
  }
  // The current pose is recorded as both seen and written, so the next refresh does not take it
  // for a move. Setting the interpolation pose too keeps Bullet from deriving a velocity from an
  // older position.
  b.pos = rb.transform().position();
  b.rot = rb.transform().rotation();
  const btTransform t = to_bt(b.pos, b.rot);
  b.body->setWorldTransform(t);
  b.body->setInterpolationWorldTransform(t);
  b.written = t;
  b.body->setLinearVelocity(to_bt(rb.m_velocity));
  b.body->setAngularVelocity(to_bt(rb.m_angular_velocity));
  b.body->clearForces();
  b.has_move = false;
  b.registered = true;
  b.shape_dirty = true;
  m_bodies.push_back(&b);
  m_dirty = true;
}

void physics_world::remove(rigid_body& rb) {
  auto& b = *rb.m_rec;
  if (!b.registered) return;
  b.registered = false;
  std::erase(m_bodies, &b);
  if (b.in_world) m_bt->world.removeRigidBody(b.body.get());
  b.in_world = false;
  // The component's velocities are cleared as well, because add reads them; a body enabled again
  // starts at rest unless they are set in between.
  rb.m_velocity = vec3(0.0f);
  rb.m_angular_velocity = vec3(0.0f);
  // Its colliders look for another body (or stand alone) at the next refresh.
  for (auto* c : m_colliders)
    if (c->body == &b) {
      detach(*c);
      c->body = nullptr;
      // Without this a collider that finds no other body would look unchanged to poll_collider;
      // clearing it forces a new build and attachment.
      c->built = false;
    }
  b.colliders.clear();
  b.direct = nullptr;
  b.compound.reset();
  b.body->setCollisionShape(b.empty.get());
  m_dirty = true;
}

// Walks up from the collider's own object and takes the first registered body. A disabled one is
// passed over, so the collider can then belong to a body further up.
rigid_body* physics_world::find_body(const collider& c) {
  for (const engine::transform* t = &c.transform(); t; t = t->parent()) {
    auto* rb = t->game_object().get_component<rigid_body>();
    if (rb && rb->m_rec && rb->m_rec->registered) return rb;
  }
  return nullptr;
}

// ---- structure ----------------------------------------------------------------------------

void physics_world::detach(collider_rec& c) {
  // Takes a collider out of Bullet but leaves c.body for the caller to change. A trigger knows its
  // body without being in the body's list, hence the search. The body falls back to its empty
  // shape, so it keeps no pointer to one about to be freed, and is marked for rebuild_body.
  if (c.body) {
    auto& b = *c.body;
    if (std::find(b.colliders.begin(), b.colliders.end(), &c) != b.colliders.end()) {
      std::erase(b.colliders, &c);
      // Out of the world at once: its shape is about to change or go away.
      if (b.in_world) m_bt->world.removeRigidBody(b.body.get());
      b.in_world = false;
      b.direct = nullptr;
      b.compound.reset();
      b.body->setCollisionShape(b.empty.get());
      b.shape_dirty = true;
    }
  }
  remove_own_object(c);
}

// A solid collider with a body joins that body's list; a trigger or a static collider gets its own
// object. The list is kept in id order, so the parts do not depend on the order of enabling. The
// body is only marked here, so several new colliders cost one rebuild.
void physics_world::attach(collider_rec& c) {
  if (!c.shape) return;
  if (c.body && !c.trigger) {
    auto& b = *c.body;
    auto at = std::lower_bound(b.colliders.begin(), b.colliders.end(), &c,
                               [](const collider_rec* x, const collider_rec* y) { return x->id < y->id; });
    b.colliders.insert(at, &c);
    if (b.in_world) m_bt->world.removeRigidBody(b.body.get());
    b.in_world = false;
    b.shape_dirty = true;
  } else {
    place_own_object(c);
  }
}

// The object itself is kept for the next place_own_object; just its membership of the world ends.
void physics_world::remove_own_object(collider_rec& c) {
  if (c.object && c.object_in_world) m_bt->world.removeCollisionObject(c.object.get());
  c.object_in_world = false;
}

void physics_world::place_own_object(collider_rec& c) {
  if (!c.shape || c.object_in_world) return;
  if (!c.object) {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setUserPointer(&c);
    c.object->setUserIndex(detail::tag_collider);
  }
  c.object->setCollisionShape(c.shape.get());
  // Without this flag Bullet would not call combine_materials for the object's contacts.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // A trigger that belongs to a body is kinematic because it travels with it. With no contact
  // response, contacts are still recorded for update_triggers but push nothing.
  flags |= c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  const auto& t = c.owner->transform();
  c.object_pos = c.owner->uses_center() ? t.transform_point(c.owner->center()) : t.position();
  c.object_rot = t.rotation();
  c.object->setWorldTransform(to_bt(c.object_pos, c.object_rot));
  // Bullet copies group and mask when the object is added, so a later layer change has to remove
  // it and add it again.
  c.object_group = layer_bit(c.layer);
  c.object_mask = m_layers.mask(c.layer);
  c.object_has_body = c.body != nullptr;
  m_bt->world.addCollisionObject(c.object.get(), static_cast<int>(c.object_group), static_cast<int>(c.object_mask));
  // Triggers keep looking for what enters them; plain static colliders let resting bodies sleep.
  c.object->forceActivationState(c.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.object_in_world = true;
}

// Compares one component with its record in a fixed order: body and trigger state, shape, layer,
// then pose within the body. Each difference undoes the old attachment, and a single attach at the
// end covers them all. Fields are read directly, so a value changed without a setter is noticed
// too.
void physics_world::poll_collider(collider_rec& c) {
  collider& comp = *c.owner;
  rigid_body* rb = find_body(comp);
  body_rec* b = rb ? rb->m_rec.get() : nullptr;
  const bool trig = comp.m_is_trigger;
  const int layer = comp.game_object().layer();
  const vec3 scale = comp.transform().lossy_scale();
  // Triggers are left out, so a mesh trigger on a moving body keeps its triangles instead of
  // becoming a hull.
  const bool dynamic_body = b && !rb->m_is_kinematic && !trig;

  // One buffer per thread is reused, so polling many colliders does not allocate a key for each.
  static thread_local std::vector<float> key;
  key.clear();
  comp.shape_key(key, scale, dynamic_body);

  bool reattach = false;
  if (b != c.body || trig != c.trigger) {
    // Must run before c.body changes, since it takes the collider out of the old body's list.
    detach(c);
    c.body = b;
    c.trigger = trig;
    reattach = true;
  }
  if (!c.built || key != c.key) {
    // The order is fixed: out of Bullet first, then the shape, then the mesh buffers, because a
    // mesh shape points into those buffers.
    detach(c);
    c.shape.reset();
    c.mesh = {};
    c.shape = comp.build_shape(scale, dynamic_body, c);
    // This pointer is how contacts and query hits find their way from a shape back to the
    // collider.
    if (c.shape) c.shape->setUserPointer(&c);
    c.concave = c.shape && c.shape->isConcave();
    c.key = key;
    // Set even when build_shape returned null, so an empty collider is not built again at every
    // refresh until its key changes.
    c.built = true;
    reattach = true;
  }
  if (layer != c.layer) {
    c.layer = layer;
    // A body's group is the union of its parts' layers and has to be gathered anew, so the whole
    // body is rebuilt. An own object only needs to be added again under its new layer.
    if (c.body && !c.trigger) {
      if (c.body->in_world) m_bt->world.removeRigidBody(c.body->body.get());
      c.body->in_world = false;
      c.body->shape_dirty = true;
    } else if (c.object_in_world) {
      remove_own_object(c);
      reattach = true;
    }
  }
  if (c.body && !c.trigger) {
    const btTransform local = relative_pose(comp, *c.body->owner);
    if (!same_pose(local, c.local)) {
      c.local = local;
      auto& body = *c.body;
      int index = -1;
      if (body.compound)
        for (int i = 0; i < body.compound->getNumChildShapes(); ++i)
          if (body.compound->getChildShape(i) == c.shape.get()) index = i;
      // A part of a compound can be moved in place, which is much cheaper than a rebuild. A shape
      // used directly has no child entry to move: once it gets an offset the body needs a
      // compound, so it is rebuilt. When the collider is being reattached anyway, attach marks the
      // body.
      if (index >= 0 && !reattach) {
        body.compound->updateChildTransform(index, local, true);
        if (body.in_world) m_bt->world.updateSingleAabb(body.body.get());
      } else if (!reattach) {
        if (body.in_world) m_bt->world.removeRigidBody(body.body.get());
        body.in_world = false;
        body.shape_dirty = true;
      }
    }
  }
  if (reattach) {
    if (c.object_has_body != (c.body != nullptr)) remove_own_object(c);
    attach(c);
  }
}

// Copies gravity use and frozen axes to Bullet without a rebuild. It has to follow addRigidBody,
// which may set the world's gravity on the body. The disable flag keeps Bullet from doing so for
// bodies that should float.
void physics_world::apply_body_settings(body_rec& b) {
  auto& rb = *b.owner;
  auto& body = *b.body;
  const bool gravity = rb.m_use_gravity && !b.kinematic;
  int flags = body.getFlags();
  if (gravity) {
    body.setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(to_bt(m_gravity));
  } else {
    body.setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  const int k = rb.m_constraints;
  // A factor of 0 cancels motion on an axis and 1 leaves it free; freezing only the y position
  // gives (1, 0, 1).
  auto free = [k](int bit) { return (k & bit) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(free(body_constraints::freeze_position_x), free(body_constraints::freeze_position_y),
                                 free(body_constraints::freeze_position_z)));
  body.setAngularFactor(btVector3(free(body_constraints::freeze_rotation_x), free(body_constraints::freeze_rotation_y),
                                  free(body_constraints::freeze_rotation_z)));
  // About where a small thing's motion stops being visible; Bullet's defaults (0.8, 1) freeze
  // slow slides, while none at all would let balls rock on mesh edges for ever.
  body.setSleepingThresholds(0.1f, 0.2f);
  // Remembered so that refresh can tell when the component's fields change.
  b.gravity = rb.m_use_gravity;
  b.constraints = rb.m_constraints;
}

// Puts a body together from its current parts and adds it to the world. The body leaves the world
// first, because its shape, mass, flags and layers must be in place when Bullet takes it in. Pose
// and velocity are kept, except that a switch between kinematic and dynamic clears the velocity.
void physics_world::rebuild_body(body_rec& b) {
  auto& rb = *b.owner;
  auto& body = *b.body;
  if (b.in_world) m_bt->world.removeRigidBody(&body);
  b.in_world = false;

  std::vector<collider_rec*> parts;
  for (auto* c : b.colliders)
    if (c->shape) parts.push_back(c);
  b.compound.reset();
  b.direct = nullptr;
  btCollisionShape* shape = b.empty.get();
  // A single part without an offset serves as the shape itself and saves the compound. resolve
  // relies on b.direct in this case, as such hits carry no child index.
  if (parts.size() == 1 && identity(parts[0]->local)) {
    b.direct = parts[0];
    shape = parts[0]->shape.get();
  } else if (!parts.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    for (auto* c : parts) b.compound->addChildShape(c->local, c->shape.get());
    shape = b.compound.get();
  }
  body.setCollisionShape(shape);

  const bool was_kinematic = b.kinematic;
  b.kinematic = rb.m_is_kinematic;
  // Bullet treats zero mass as immovable, so a dynamic body gets a small minimum. refresh compares
  // with the same clamped value; otherwise a mass of 0 would look changed each time.
  b.mass = std::max(rb.m_mass, 1e-7f);
  int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (b.kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    // Neither an empty nor a concave shape can supply an inertia. It then stays zero, which Bullet
    // takes as a body that contacts cannot turn.
    if (shape != b.empty.get() && !shape->isConcave()) shape->calculateLocalInertia(b.mass, inertia);
    body.setMassProps(b.mass, inertia);
  }
  body.updateInertiaTensor();
  if (was_kinematic != b.kinematic) {
    // Neither kind hands its velocity to the other.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationWorldTransform(body.getWorldTransform());
  }

  // The body has one entry in the broadphase, so it carries the layers of all its parts: layers 3
  // and 5 give group 0x28. Without parts, the layer of its own object is used.
  b.group = 0;
  b.mask = 0;
  for (auto* c : parts) {
    b.group |= layer_bit(c->layer);
    b.mask |= m_layers.mask(c->layer);
  }
  if (parts.empty()) {
    b.group = layer_bit(rb.game_object().layer());
    b.mask = m_layers.mask(rb.game_object().layer());
  }
  m_bt->world.addRigidBody(&body, static_cast<int>(b.group), static_cast<int>(b.mask));
  b.in_world = true;
  apply_body_settings(b);

  // Small, fast things would pass through the thin wall between two steps.
  if (!b.kinematic && shape != b.empty.get()) {
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    // Continuous detection is scaled to the smallest half side. For bounds of 0.2 by 0.4 by 0.4
    // that is 0.1: moving more than 0.05 in one step triggers a sweep with a sphere of radius
    // 0.08. A threshold of 0 turns the sweep off.
    const btVector3 half = (hi - lo) * 0.5f;
    const float r = std::max(0.0f, std::min({half.x(), half.y(), half.z()}));
    body.setCcdMotionThreshold(r * 0.5f);
    body.setCcdSweptSphereRadius(r * 0.8f);
  } else {
    body.setCcdMotionThreshold(0.0f);
  }
  if (b.kinematic) {
    body.forceActivationState(ACTIVE_TAG);
    // Counts as moved for the next step, so whatever rests on the body wakes and reacts to the
    // change.
    b.moved = true;
  } else {
    body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  b.shape_dirty = false;
}

// Brings Bullet in line with the components. Colliders are polled before bodies are rebuilt, so a
// body with many changed parts is rebuilt once, and poses are copied last, when everything is in
// the world. The guard turns a nested call into a no-op.
void physics_world::refresh() {
  if (m_in_refresh) return;
  m_in_refresh = true;
  // Masks were copied into Bullet when objects were added, so a matrix change means adding
  // everything again. The loops below do that.
  if (m_layers.version() != m_layers_version) {
    m_layers_version = m_layers.version();
    for (auto* b : m_bodies) b->shape_dirty = true;
    for (auto* c : m_colliders) remove_own_object(*c);
  }
  for (auto* b : m_bodies) {
    auto& rb = *b->owner;
    if (rb.m_is_kinematic != b->kinematic || std::max(rb.m_mass, 1e-7f) != b->mass) b->shape_dirty = true;
    if (b->in_world && (rb.m_use_gravity != b->gravity || rb.m_constraints != b->constraints))
      apply_body_settings(*b);
  }
  // An index stays usable if the list grows during the loop, where an iterator would not.
  for (std::size_t i = 0; i < m_colliders.size(); ++i) poll_collider(*m_colliders[i]);
  for (auto* b : m_bodies)
    if (b->shape_dirty || !b->in_world) rebuild_body(*b);
  // Catches own objects that polling saw no reason to attach again, such as those removed for a
  // matrix change or a static collider enabled again with its old shape.
  for (auto* c : m_colliders)
    if (c->shape && (c->trigger || !c->body) && !c->object_in_world) place_own_object(*c);
  sync_transforms_in();
  m_dirty = false;
  m_in_refresh = false;
}

// ---- transforms ---------------------------------------------------------------------------

void physics_world::sync_transforms_in() {
  auto& world = m_bt->world;
  for (auto* b : m_bodies) {
    if (!b->in_world) continue;
    auto& body = *b->body;
    // A requested move wins over the transform. The interpolation pose is deliberately left
    // behind, so Bullet sees the distance covered in this step and gives the body a velocity that
    // pushes what it touches.
    if (b->has_move) {
      body.setWorldTransform(b->move_target);
      world.updateSingleAabb(&body);
      b->moved = true;
      continue;
    }
    const auto& t = b->owner->transform();
    const vec3 p = t.position();
    const quat r = t.rotation();
    // Compared with the pose last seen, not with Bullet's, so poses that write_back stored itself
    // do not count as moves.
    if (p == b->pos && r == b->rot) continue;
    const btTransform bt = to_bt(p, r);
    // Here the transform was set from outside, which is a jump: both poses are set, so the
    // distance does not become a velocity.
    body.setWorldTransform(bt);
    body.setInterpolationWorldTransform(bt);
    b->written = bt;
    b->pos = p;
    b->rot = r;
    if (b->kinematic)
      b->moved = true;
    else
      body.activate(true);
    world.updateSingleAabb(&body);
  }
  // Objects outside any body's shape take their pose from the transform alone and are never
  // written back.
  for (auto* c : m_colliders) {
    if (!c->object_in_world) continue;
    const auto& t = c->owner->transform();
    const vec3 p = c->owner->uses_center() ? t.transform_point(c->owner->center()) : t.position();
    const quat r = t.rotation();
    if (p == c->object_pos && r == c->object_rot) continue;
    c->object_pos = p;
    c->object_rot = r;
    c->object->setWorldTransform(to_bt(p, r));
    world.updateSingleAabb(c->object.get());
  }
}

// Copies the results of a step to the transforms. A kinematic body is written only after a
// requested move, which ends here and so lasts one step. Clearing moved lets the body rest from
// the next step on.
void physics_world::write_back() {
  for (auto* b : m_bodies) {
    if (!b->in_world) continue;
    auto& body = *b->body;
    auto& t = b->owner->transform();
    if (b->kinematic) {
      if (b->has_move) {
        const btTransform& w = body.getWorldTransform();
        t.set_position_and_rotation(from_bt(w.getOrigin()), from_bt(w.getRotation()));
        // Read back from the transform instead of copying Bullet's value: passing through parent
        // objects can round it, and the next refresh compares exactly.
        b->pos = t.position();
        b->rot = t.rotation();
        b->written = w;
        b->has_move = false;
      }
      b->moved = false;
      continue;
    }
    const btTransform& w = body.getWorldTransform();
    // A sleeping or motionless body leaves its transform untouched.
    if (same_pose(w, b->written)) continue;
    t.set_position_and_rotation(from_bt(w.getOrigin()), from_bt(w.getRotation()));
    b->written = w;
    b->pos = t.position();
    b->rot = t.rotation();
  }
}

// Moves a body at once, as a jump without velocity, and cancels a requested move. If the body is
// not in the world, only the transform is set and the next refresh takes the pose from there.
void physics_world::place(rigid_body& rb, const vec3& p, const quat& r) {
  body_rec* b = ready(rb);
  auto& t = rb.transform();
  t.set_position_and_rotation(p, r);
  if (!b) return;
  const btTransform bt = to_bt(p, r);
  b->body->setWorldTransform(bt);
  b->body->setInterpolationWorldTransform(bt);
  b->written = bt;
  b->has_move = false;
  b->pos = t.position();
  b->rot = t.rotation();
  if (b->kinematic)
    b->moved = true;
  else
    b->body->activate(true);
  m_bt->world.updateSingleAabb(b->body.get());
}

// Gives callers the body's record with its pose up to date, or null when it is not in the world. A
// changed transform is compared here for this one body, even if the world was not flagged. A
// requested move is left alone, since the old transform would overwrite it.
body_rec* physics_world::ready(const rigid_body& rb) {
  refresh_if_dirty();
  body_rec* b = rb.m_rec.get();
  if (!b || !b->registered || !b->in_world) return nullptr;
  if (!b->has_move) {
    const auto& t = rb.transform();
    const vec3 p = t.position();
    const quat r = t.rotation();
    if (p != b->pos || r != b->rot) {
      const btTransform bt = to_bt(p, r);
      b->body->setWorldTransform(bt);
      b->body->setInterpolationWorldTransform(bt);
      b->written = bt;
      b->pos = p;
      b->rot = r;
      if (b->kinematic)
        b->moved = true;
      else
        b->body->activate(true);
      m_bt->world.updateSingleAabb(b->body.get());
    }
  }
  return b;
}

// Stores the wish only. At the next refresh the difference from the record leads to rebuild_body,
// which changes mass, flags and velocity together.
void physics_world::set_kinematic(rigid_body& rb, bool kinematic) {
  if (rb.m_is_kinematic == kinematic) return;
  rb.m_is_kinematic = kinematic;
  m_dirty = true;
}

// ---- the step -----------------------------------------------------------------------------

void physics_world::step(float dt) {
  // Zero, negative and NaN steps are all refused; the damping formula divides by dt.
  if (!(dt > 0.0f)) return;
  m_last_dt = dt;
  refresh();
  for (auto* b : m_bodies) {
    if (!b->in_world) continue;
    auto& body = *b->body;
    auto& rb = *b->owner;
    if (b->kinematic) {
      // A kinematic body that stays put lets what rests on it sleep; one that moves wakes it.
      if (b->moved || b->has_move) {
        body.forceActivationState(ACTIVE_TAG);
      } else if (body.getActivationState() != ISLAND_SLEEPING) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(ISLAND_SLEEPING);
      }
      continue;
    }
    // Set at each step, because the value depends on dt as well as on the drag.
    body.setDamping(bullet_damping(rb.m_drag, dt), bullet_damping(rb.m_angular_drag, dt));
    const btVector3 w = body.getAngularVelocity();
    const float max_w = std::max(rb.m_max_angular_velocity, 0.0f);
    // Scales the spin down and keeps its axis: a spin of 20 with a limit of 7 is multiplied by
    // 0.35. With a limit of 0 it becomes zero, and a zero spin never gets as far as the division.
    if (w.length2() > max_w * max_w) body.setAngularVelocity(w * (max_w / w.length()));
  }
  // With 0 substeps Bullet runs exactly one step of length dt and does no time keeping of its own.
  // The transforms are written before triggers are reported, so callbacks see the new poses.
  m_bt->world.stepSimulation(dt, 0, dt);
  write_back();
  ++m_steps;
  update_triggers();
}

// ---- triggers -----------------------------------------------------------------------------

physics_world::overlap* physics_world::find_overlap(std::uint64_t low, std::uint64_t high) {
  // Relies on m_overlaps being sorted by low and then high id. The pointer is good only until the
  // list changes, so it must be fetched again after a callback.
  auto it = std::lower_bound(m_overlaps.begin(), m_overlaps.end(), std::make_pair(low, high),
                             [](const overlap& o, const std::pair<std::uint64_t, std::uint64_t>& k) {
                               return std::make_pair(o.low, o.high) < k;
                             });
  return it != m_overlaps.end() && it->low == low && it->high == high ? &*it : nullptr;
}

// Finds the collider behind a Bullet object. An own object names it directly, as does a body with
// a single shape.
collider_rec* physics_world::resolve(const btCollisionObject* object, int part, int index) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == detail::tag_collider)
    return static_cast<collider_rec*>(object->getUserPointer());
  if (object->getUserIndex() != detail::tag_body) return nullptr;
  auto* b = static_cast<body_rec*>(object->getUserPointer());
  if (b->direct) return b->direct;
  if (!b->compound) return nullptr;
  // For a compound, Bullet reports part -1 and puts the child's number in the index; a part of 0
  // or more means that the index is a triangle instead.
  if (part < 0 && index >= 0 && index < b->compound->getNumChildShapes())
    return static_cast<collider_rec*>(b->compound->getChildShape(index)->getUserPointer());
  // A triangle of a mesh inside a compound: Bullet keeps the triangle, not the child.
  for (auto* c : b->colliders)
    if (c->concave) return c;
  return nullptr;
}

// Derives enter and exit events by comparing the pairs touching now with those of the last step.
// The lists are finished before any callback runs, and exits are told before enters.
void physics_world::update_triggers() {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> now;
  auto& dispatcher = m_bt->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!is_trigger_object(o0) && !is_trigger_object(o1)) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Bullet also keeps contacts between shapes that are near but still apart; a positive
      // distance means they do not touch yet.
      if (pt.getDistance() > 0.0f) continue;
      collider_rec* a = resolve(o0, pt.m_partId0, pt.m_index0);
      collider_rec* b = resolve(o1, pt.m_partId1, pt.m_index1);
      if (!a || !b || a == b || (!a->trigger && !b->trigger)) continue;
      // The smaller id goes first, so a pair has one form whichever way round Bullet reports it.
      // Several contact points give the same pair, which the sort and unique below reduce to one.
      now.emplace_back(std::min(a->id, b->id), std::max(a->id, b->id));
    }
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());

  std::vector<overlap> next;
  std::vector<overlap> gone;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> fresh;
  next.reserve(now.size());
  std::size_t k = 0;
  // Both lists are sorted, so one walk splits them. With (1,4) and (2,3) before and (2,3) and
  // (2,5) now, (1,4) is gone, (2,3) continues with its told flags and (2,5) is fresh.
  for (auto& p : now) {
    while (k < m_overlaps.size() && std::make_pair(m_overlaps[k].low, m_overlaps[k].high) < p)
      gone.push_back(m_overlaps[k++]);
    if (k < m_overlaps.size() && m_overlaps[k].low == p.first && m_overlaps[k].high == p.second) {
      next.push_back(m_overlaps[k++]);
    } else {
      next.push_back({p.first, p.second, false, false});
      fresh.push_back(p);
    }
  }
  while (k < m_overlaps.size()) gone.push_back(m_overlaps[k++]);
  // Stored before the callbacks, so a collider disabled in one of them removes its pairs from the
  // current list.
  m_overlaps = std::move(next);

  for (auto& o : gone) {
    collider_rec* low = alive(o.low);
    collider_rec* high = alive(o.high);
    if (!low || !high) continue;
    // A side hears of an exit only if it heard of the enter. The second test asks for both
    // colliders again, since the first callback may have destroyed one.
    if (o.low_told) deliver(*low, *high, false);
    if (o.high_told && alive(o.low) && alive(o.high)) deliver(*high, *low, false);
  }
  for (auto& p : fresh) {
    // The trigger hears first; between two triggers the older one.
    collider_rec* low = alive(p.first);
    collider_rec* high = alive(p.second);
    if (!low || !high) continue;
    // If the low one is no trigger, the high one must be, and it goes first. Side 0 then tells
    // high and side 1 tells low.
    const bool low_first = low->trigger || !high->trigger;
    for (int side = 0; side < 2; ++side) {
      const bool tell_low = (side == 0) == low_first;
      // Looked up for each side, because the first callback can disable or destroy a collider and
      // so end the pair; the second side is then not told.
      overlap* o = find_overlap(p.first, p.second);
      low = alive(p.first);
      high = alive(p.second);
      if (!o || !low || !high || !low->registered || !high->registered) break;
      if (tell_low) {
        // Set before the call, so that if the callback itself ends the overlap, this side still
        // gets its exit.
        o->low_told = true;
        deliver(*low, *high, true);
      } else {
        o->high_told = true;
        deliver(*high, *low, true);
      }
    }
  }
}

// Ends the pairs of a collider being disabled. They leave m_overlaps before anyone is told, so a
// callback that disables another collider does not meet them again.
void physics_world::exit_pairs_of(collider_rec& c) {
  std::vector<overlap> mine;
  std::erase_if(m_overlaps, [&](const overlap& o) {
    if (o.low != c.id && o.high != c.id) return false;
    mine.push_back(o);
    return true;
  });
  // Objects that go with a scene unload go unannounced: what they would tell may be gone too.
  if (world::instance().is_unloading()) return;
  // Only the side that stays is told; the one leaving is being switched off.
  for (auto& o : mine) {
    const bool low_stays = o.high == c.id;
    collider_rec* other = alive(low_stays ? o.low : o.high);
    if (!other || !alive(c.id)) continue;
    if (low_stays ? o.low_told : o.high_told) deliver(*other, c, false);
  }
}

// Calls the components on the collider's object and, if it is a different one, on its body's
// object, so a script beside the rigid body hears of its children's triggers. Ids are copied
// first, because the records may be freed during a callback.
void physics_world::deliver(collider_rec& self, collider_rec& other, bool enter) {
  const std::uint64_t self_id = self.id;
  const std::uint64_t other_id = other.id;
  scene_object* objects[2] = {&self.owner->game_object(), nullptr};
  if (self.body && &self.body->owner->game_object() != objects[0]) objects[1] = &self.body->owner->game_object();
  for (scene_object* o : objects) {
    if (!o) continue;
    if (!alive(self_id) || !alive(other_id)) return;
    if (!o->active_in_hierarchy() || o->is_destroyed()) continue;
    // Works on a copy of the list, since callbacks may add or remove components. Each pointer is
    // looked for in the current list before it is used; components added meanwhile are not called.
    std::vector<component*> list;
    for (auto& comp : o->components()) list.push_back(comp.get());
    for (component* comp : list) {
      if (!alive(self_id) || !alive(other_id)) return;
      const auto& current = o->components();
      bool present = std::any_of(current.begin(), current.end(), [&](auto& p) { return p.get() == comp; });
      if (!present || comp->is_destroyed()) continue;
      collider& arg = *alive(other_id)->owner;
      if (enter)
        comp->on_trigger_enter(arg);
      else
        comp->on_trigger_exit(arg);
    }
  }
}

// ---- queries ------------------------------------------------------------------------------

namespace {

// Filters in two stages. object_ok runs before the exact test and cannot judge layers, as one body
// may have parts on several. collider_ok judges the collider that was actually hit, by its
// object's present layer.
struct query_filter {
  std::uint32_t mask;
  bool triggers;
  bool object_ok(const btCollisionObject* o) const {
    if (is_trigger_object(o) && !triggers) return false;
    return o->getUserIndex() == detail::tag_body || o->getUserIndex() == detail::tag_collider;
  }
  bool collider_ok(const collider_rec* c) const {
    return c && c->registered && ((mask >> (c->owner->game_object().layer() & 31)) & 1u) && (triggers || !c->trigger);
  }
};

struct found_hit {
  collider_rec* rec = nullptr;
  float fraction = 1.0f;
  btVector3 normal{0, 0, 0};
  int triangle = -1;
};

// What a ray or sweep reports, resolved to the collider it met (a compound's child, a mesh and
// its triangle), with the normal in world space.
template <class local_result>
found_hit hit_of(const physics_world& world, const btCollisionObject* object, const local_result& r, bool normal_in_world) {
  // Plain shapes come without shape info and keep both at -1.
  int part = -1, index = -1;
  if (r.m_localShapeInfo) {
    part = r.m_localShapeInfo->m_shapePart;
    index = r.m_localShapeInfo->m_triangleIndex;
  }
  found_hit h;
  h.rec = world.resolve(object, part, index);
  h.fraction = r.m_hitFraction;
  h.normal = normal_in_world ? r.m_hitNormalLocal : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  // Only with a part number is the index a triangle; otherwise it is the compound child already
  // used by resolve.
  h.triangle = part >= 0 ? index : -1;
  return h;
}

struct closest_ray : btCollisionWorld::RayResultCallback {
  const physics_world& world;
  query_filter filter;
  found_hit best;
  closest_ray(const physics_world& w, query_filter f) : world(w), filter(f) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.object_ok(static_cast<const btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    const found_hit h = hit_of(world, r.m_collisionObject, r, normal_in_world);
    // Returning the old fraction for a rejected hit lets the ray go on to things behind it.
    if (!filter.collider_ok(h.rec) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    best = h;
    return r.m_hitFraction;
  }
};

struct every_ray : btCollisionWorld::RayResultCallback {
  const physics_world& world;
  query_filter filter;
  std::vector<found_hit> hits;
  every_ray(const physics_world& w, query_filter f) : world(w), filter(f) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.object_ok(static_cast<const btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    const found_hit h = hit_of(world, r.m_collisionObject, r, normal_in_world);
    if (!filter.collider_ok(h.rec)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    hits.push_back(h);
    // The unchanged fraction keeps Bullet from shortening the ray, so farther hits are reported
    // too. They arrive in no useful order and a mesh can appear more than once; raycast_all sorts
    // that out.
    return m_closestHitFraction;
  }
};

// Like closest_ray, but also keeps the contact point, which for a thick sweep does not lie on the
// centre's path.
struct closest_sweep : btCollisionWorld::ConvexResultCallback {
  const physics_world& world;
  query_filter filter;
  found_hit best;
  btVector3 point{0, 0, 0};
  closest_sweep(const physics_world& w, query_filter f) : world(w), filter(f) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.object_ok(static_cast<const btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    const found_hit h = hit_of(world, r.m_hitCollisionObject, r, normal_in_world);
    if (!filter.collider_ok(h.rec) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    best = h;
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
};

struct overlap_collect : btCollisionWorld::ContactResultCallback {
  const physics_world& world;
  query_filter filter;
  const btCollisionObject* query;
  std::vector<collider_rec*> found;
  overlap_collect(const physics_world& w, query_filter f, const btCollisionObject* q) : world(w), filter(f), query(q) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.object_ok(static_cast<const btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int part0, int index0,
                           const btCollisionObjectWrapper* w1, int part1, int index1) override {
    // Bullet may pass the pair in either order, so the probe has to be recognised before the other
    // side is resolved. A collider can be recorded several times; the caller removes repeats.
    const bool first_is_query = w0->getCollisionObject() == query;
    const btCollisionObject* other = first_is_query ? w1->getCollisionObject() : w0->getCollisionObject();
    collider_rec* c = world.resolve(other, first_is_query ? part1 : part0, first_is_query ? index1 : index0);
    if (filter.collider_ok(c)) found.push_back(c);
    return 0.0f;
  }
};

// Refuses directions that are zero, NaN or infinite and distances that are not positive. Direction
// (0, 3, 4) becomes (0, 0.6, 0.8), and an infinite distance becomes ray_length_cap.
bool usable_ray(const vec3& direction, float max_distance, vec3& unit, float& length) {
  const float len = glm::length(direction);
  if (!(len > 1e-6f) || !std::isfinite(len) || !(max_distance > 0.0f)) return false;
  unit = direction / len;
  length = std::min(max_distance, ray_length_cap);
  return true;
}

}  // namespace

void physics_world::fill_hit(raycast_hit& hit, collider_rec& c, const vec3& point, const vec3& normal,
                             float distance, int triangle) const {
  hit.point = point;
  hit.normal = math::normalized(normal);
  hit.distance = distance;
  hit.collider = c.owner;
  hit.rigidbody = c.body ? c.body->owner : nullptr;
  hit.triangle_index = -1;
  hit.barycentric = vec3(0.0f);
  // Triangle details apply to mesh shapes; a convex hull or another solid keeps index -1 and zero
  // weights.
  if (!c.concave || triangle < 0 || triangle * 3 + 2 >= static_cast<int>(c.mesh.indices.size())) return;
  hit.triangle_index = triangle;
  btTransform pose = btTransform::getIdentity();
  // A collider with its own object has its pose there; one inside a body combines the body's pose
  // with its offset. The stored vertices already include the scale.
  if (c.object_in_world)
    pose = c.object->getWorldTransform();
  else if (c.body)
    pose = c.body->body->getWorldTransform() * c.local;
  vec3 v[3];
  for (int k = 0; k < 3; ++k) {
    const int i = c.mesh.indices[static_cast<std::size_t>(triangle * 3 + k)];
    const btScalar* p = &c.mesh.vertices[static_cast<std::size_t>(i) * 3];
    v[k] = from_bt(pose * btVector3(p[0], p[1], p[2]));
  }
  const vec3 e0 = v[1] - v[0], e1 = v[2] - v[0], d = point - v[0];
  // Solves for the weights of the second and third vertices through dot products. For (0,0,0),
  // (1,0,0), (0,1,0) and point (0.25, 0.5, 0) they are 0.25 and 0.5, which leaves 0.25 for the
  // first.
  const float d00 = glm::dot(e0, e0), d01 = glm::dot(e0, e1), d11 = glm::dot(e1, e1);
  const float d20 = glm::dot(d, e0), d21 = glm::dot(d, e1);
  const float den = d00 * d11 - d01 * d01;
  // A triangle without area has no unique weights and would divide by zero, so the first vertex
  // takes everything.
  if (std::abs(den) < 1e-20f) {
    hit.barycentric = vec3(1.0f, 0.0f, 0.0f);
    return;
  }
  const float b1 = (d11 * d20 - d01 * d21) / den;
  const float b2 = (d00 * d21 - d01 * d20) / den;
  hit.barycentric = vec3(1.0f - b1 - b2, b1, b2);
}

// Bullet gives hits as a fraction of the segment: 0.2 on a length of 50 is a distance of 10. A ray
// that misses leaves the caller's hit as it was.
bool physics_world::raycast(const vec3& origin, const vec3& direction, float max_distance, std::uint32_t mask,
                            raycast_hit* hit, bool include_triggers) {
  vec3 unit;
  float length;
  if (!usable_ray(direction, max_distance, unit, length)) return false;
  refresh_if_dirty();
  const btVector3 from = to_bt(origin), to = to_bt(origin + unit * length);
  closest_ray cb(*this, {mask, include_triggers});
  m_bt->world.rayTest(from, to, cb);
  if (!cb.best.rec) return false;
  if (hit) {
    const vec3 point = origin + unit * (length * cb.best.fraction);
    fill_hit(*hit, *cb.best.rec, point, from_bt(cb.best.normal), length * cb.best.fraction, cb.best.triangle);
  }
  return true;
}

std::vector<raycast_hit> physics_world::raycast_all(const vec3& origin, const vec3& direction, float max_distance,
                                                    std::uint32_t mask, bool include_triggers) {
  std::vector<raycast_hit> out;
  vec3 unit;
  float length;
  if (!usable_ray(direction, max_distance, unit, length)) return out;
  refresh_if_dirty();
  every_ray cb(*this, {mask, include_triggers});
  m_bt->world.rayTest(to_bt(origin), to_bt(origin + unit * length), cb);
  // One hit per collider, its nearest.
  std::sort(cb.hits.begin(), cb.hits.end(), [](const found_hit& a, const found_hit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.rec->id < b.rec->id;
  });
  std::vector<const collider_rec*> seen;
  for (auto& h : cb.hits) {
    if (std::find(seen.begin(), seen.end(), h.rec) != seen.end()) continue;
    seen.push_back(h.rec);
    raycast_hit r;
    fill_hit(r, *h.rec, origin + unit * (length * h.fraction), from_bt(h.normal), length * h.fraction, h.triangle);
    out.push_back(r);
  }
  return out;
}

bool physics_world::sphere_cast(const vec3& origin, float radius, const vec3& direction, float max_distance,
                                std::uint32_t mask, raycast_hit& hit, bool include_triggers) {
  if (!(radius > 0.0f)) return raycast(origin, direction, max_distance, mask, &hit, include_triggers);
  vec3 unit;
  float length;
  if (!usable_ray(direction, max_distance, unit, length)) return false;
  refresh_if_dirty();
  btSphereShape sphere(radius);
  btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
  from.setOrigin(to_bt(origin));
  to.setOrigin(to_bt(origin + unit * length));
  closest_sweep cb(*this, {mask, include_triggers});
  m_bt->world.convexSweepTest(&sphere, from, to, cb, 0.0f);
  if (!cb.best.rec) return false;
  // The distance is the travel of the sphere's centre, while the point is where the surfaces meet,
  // so the two do not add up along the ray.
  fill_hit(hit, *cb.best.rec, from_bt(cb.point), from_bt(cb.best.normal), length * cb.best.fraction, cb.best.triangle);
  return true;
}

std::vector<collider*> physics_world::overlap_sphere(const vec3& center, float radius, std::uint32_t mask,
                                                     bool include_triggers) {
  std::vector<collider*> out;
  if (!(radius > 0.0f)) return out;
  refresh_if_dirty();
  btSphereShape sphere(radius);
  // The probe is never added to the world; contactTest only borrows its shape and pose.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform t = btTransform::getIdentity();
  t.setOrigin(to_bt(center));
  probe.setWorldTransform(t);
  overlap_collect cb(*this, {mask, include_triggers}, &probe);
  m_bt->world.contactTest(&probe, cb);
  // Sorting by id brings repeats together for unique and puts the result in order of creation.
  std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->id < b->id; });
  cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
  for (auto* c : cb.found) out.push_back(c->owner);
  return out;
}

}  // namespace engine
