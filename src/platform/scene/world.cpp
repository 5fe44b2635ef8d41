/*
 * Keeps the scene tree and drives components from awake to destruction. Objects are owned by
 * m_objects, while scenes, parents and queues refer to them by plain pointer, so freeing one means
 * taking it out of those first. Activation changes run through awake_tree and disable_tree down to
 * the component callbacks; enabling a component that has not started queues it for
 * run_pending_starts, after which the update phases find it through collect_active. Structural
 * changes raise m_version, which makes collect_active rebuild its list. Destruction is queued by
 * destroy and carried out in end_of_frame, unless destroy_immediate, unload_scene or reset
 * performs it at once.
 */
#include "platform/scene/world.hpp"

#include <algorithm>

#include "platform/core/time.hpp"

namespace engine {

std::vector<scene_object*> scene::root_objects() const {
  std::vector<scene_object*> out;
  for (auto* t : m_roots) out.push_back(&t->game_object());
  return out;
}

world& world::instance() {
  static world w;
  return w;
}

// Created on first use and kept outside m_scenes, which is why loops over the loaded scenes have
// to visit it separately, after the others.
scene& world::persistent_scene() {
  if (!m_persistent) {
    m_persistent = std::make_unique<scene>("dont_destroy_on_load", -1);
    m_persistent->m_persistent = true;
  }
  return *m_persistent;
}

// The first scene created while none is active becomes the active one. Scenes are held through
// unique_ptr, so the returned reference stays valid when m_scenes grows.
scene& world::create_scene(std::string name, int build_index) {
  ++m_version;
  m_scenes.push_back(std::make_unique<scene>(std::move(name), build_index));
  if (!m_active) m_active = m_scenes.back().get();
  return *m_scenes.back();
}

std::vector<scene*> world::loaded_scenes() const {
  std::vector<scene*> out;
  for (auto& s : m_scenes) out.push_back(s.get());
  return out;
}

namespace {
// Counts nested unloads and restores the depth on each way out of the scope, including the early
// return in unload_scene.
struct unloading_guard {
  int& depth;
  explicit unloading_guard(int& d) : depth(d) { ++depth; }
  ~unloading_guard() { --depth; }
};
}  // namespace

void world::unload_scene(scene& s) {
  ++m_version;
  unloading_guard guard(m_unloading);
  // destroy_now removes each root from s.m_roots, so the loop has to walk a copy.
  auto roots = s.m_roots;
  for (auto* t : roots) destroy_now(t->game_object());
  auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& p) { return p.get() == &s; });
  // The persistent scene is not in m_scenes: its objects are destroyed, but the scene itself
  // stays.
  if (it == m_scenes.end()) return;
  // Compared before the erase, because that frees the scene and leaves s dangling.
  bool was_active = m_active == &s;
  m_scenes.erase(it);
  if (was_active) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
}

scene_object& world::create_object(std::string name, scene* in_scene) {
  ++m_version;
  auto obj = std::make_unique<scene_object>(std::move(name));
  scene_object* raw = obj.get();
  m_objects.emplace(raw, std::move(obj));
  scene* s = in_scene ? in_scene : m_active;
  // With no scene given and none active, create_scene makes one and also sets it active, so the
  // next object lands in the same scene.
  if (!s) s = &create_scene("untitled", -1);
  raw->m_scene = s;
  s->m_roots.push_back(&raw->m_transform);
  // Goes to the innermost open batch, which holds back the wake-up of its components until the
  // matching end_batch.
  if (!m_batches.empty()) m_batches.back().push_back(raw);
  return *raw;
}

std::vector<transform*>& world::roots_of(scene_object& o) { return o.m_scene->m_roots; }

void world::move_to_scene(scene_object& o, scene* s) {
  o.m_scene = s;
  for (auto* c : o.m_transform.children()) move_to_scene(c->game_object(), s);
}

// Unlinks the child from its parent or scene roots, links it in the new place and then compares
// activity before and after. Callbacks fire only if the effective state flips: moving an active
// object from an active parent to an inactive one disables its tree, while a move between two
// active parents triggers none. With a null parent the child becomes a root of the scene it is
// already in.
void world::reparent(scene_object& child, scene_object* new_parent) {
  ++m_version;
  transform& t = child.m_transform;
  if (t.m_parent) {
    auto& siblings = t.m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
  } else if (child.m_scene) {
    auto& roots = child.m_scene->m_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &t), roots.end());
  }
  // Has to be read while m_parent still points to the old parent.
  bool was_active = child.active_in_hierarchy();
  t.m_parent = new_parent ? &new_parent->m_transform : nullptr;
  if (new_parent) {
    new_parent->m_transform.m_children.push_back(&t);
    move_to_scene(child, new_parent->m_scene);
  } else {
    child.m_scene->m_roots.push_back(&t);
  }
  bool now_active = child.active_in_hierarchy();
  if (was_active && !now_active) {
    disable_tree(child);
  } else if (!was_active && now_active) {
    awake_tree(child);
  }
}

void world::dont_destroy_on_load(scene_object& o) {
  ++m_version;
  // Works on the topmost ancestor, so passing a nested object moves its whole tree.
  scene_object* root = &o.m_transform.root().game_object();
  auto& roots = root->m_scene->m_roots;
  roots.erase(std::remove(roots.begin(), roots.end(), &root->m_transform), roots.end());
  scene& p = persistent_scene();
  move_to_scene(*root, &p);
  p.m_roots.push_back(&root->m_transform);
}

// Walks depth first, parents before children, until fn returns true. A false for a skipped object
// prunes its subtree but lets the walk go on with its siblings.
void world::for_each_object_until(const std::function<bool(scene_object&)>& fn,
                                  bool include_inactive) const {
  std::function<bool(transform&)> walk = [&](transform& t) {
    auto& o = t.game_object();
    if (o.m_destroy_pending) return false;
    if (!include_inactive && !o.m_active_self) return false;
    if (fn(o)) return true;
    // The size is read again on each pass, since fn may add children and reallocate the vector.
    for (std::size_t i = 0; i < t.m_children.size(); ++i)
      if (walk(*t.m_children[i])) return true;
    return false;
  };
  auto visit_scene = [&](const scene& s) {
    for (std::size_t i = 0; i < s.m_roots.size(); ++i)
      if (walk(*s.m_roots[i])) return true;
    return false;
  };
  for (auto& s : m_scenes)
    if (visit_scene(*s)) return;
  if (m_persistent) visit_scene(*m_persistent);
}

void world::for_each_object(const std::function<void(scene_object&)>& fn, bool include_inactive) const {
  for_each_object_until([&](scene_object& o) {
    fn(o);
    return false;
  }, include_inactive);
}

// Splits off the root name and leaves the remainder to transform::find: "/a/b/c" gives root_name
// "a" and rest "b/c". If several roots share the name, a failed lookup below one moves on to the
// next. A path made only of slashes yields null.
scene_object* world::find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  auto slash = path.find('/');
  auto root_name = path.substr(0, slash);
  auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  auto search = [&](const scene& s) -> scene_object* {
    for (auto* t : s.m_roots) {
      if (t->game_object().m_destroy_pending || t->game_object().name() != root_name) continue;
      if (auto* found = t->find(rest)) return &found->game_object();
    }
    return nullptr;
  };
  for (auto& s : m_scenes)
    if (auto* o = search(*s)) return o;
  if (m_persistent)
    if (auto* o = search(*m_persistent)) return o;
  return nullptr;
}

void world::begin_batch() { m_batches.emplace_back(); }

// Needs a matching begin_batch, since back() on an empty list is undefined.
void world::end_batch() {
  auto objects = std::move(m_batches.back());
  // Popped before the wake-ups, so that in_batch no longer holds back these objects and those
  // created by an awake join an outer batch or wake directly.
  m_batches.pop_back();
  for (auto* o : objects) {
    // The address is looked up in m_objects before it is dereferenced, because an object may have
    // been destroyed while the batch was open.
    if (m_objects.count(o) == 0 || o->m_destroy_pending || !o->active_in_hierarchy()) continue;
    o->m_awoken = true;
    for (std::size_t i = 0; i < o->m_components.size(); ++i) awake_component(*o->m_components[i]);
  }
}

static bool in_batch(const std::vector<std::vector<scene_object*>>& batches, scene_object* o) {
  for (auto& b : batches)
    if (std::find(b.begin(), b.end(), o) != b.end()) return true;
  return false;
}

// Wakes a new component at once only if its object is active and in no open batch; otherwise
// end_batch or a later awake_tree does it.
void world::attached(component& c) {
  ++m_version;
  scene_object& o = c.game_object();
  if (!m_batches.empty() && in_batch(m_batches, &o)) return;
  if (o.active_in_hierarchy()) awake_component(c);
}

// Runs awake once per component, but on_enable each time it is called for an enabled component in
// an active hierarchy. The start queue is entered once, guarded by m_start_queued.
void world::awake_component(component& c) {
  if (c.m_destroy_pending) return;
  if (!c.m_awoken) {
    // Set before the call, so a nested wake-up from inside awake() cannot run it twice.
    c.m_awoken = true;
    c.awake();
  }
  // Checked after awake(), which may itself have disabled the component or deactivated its object.
  if (c.m_enabled && c.m_object->active_in_hierarchy() && !c.m_destroy_pending) {
    c.on_enable();
    if (!c.m_started && !c.m_start_queued) {
      c.m_start_queued = true;
      m_pending_start.push_back(&c);
    }
  }
}

// Expects the ancestors to be active already; it checks only the object's own flag and stops at
// inactive branches.
void world::awake_tree(scene_object& o) {
  if (!o.m_active_self || o.m_destroy_pending) return;
  o.m_awoken = true;
  for (std::size_t i = 0; i < o.m_components.size(); ++i) awake_component(*o.m_components[i]);
  // A copy, because callbacks may reparent children during the loop.
  auto children = o.m_transform.m_children;
  for (auto* c : children) awake_tree(c->game_object());
}

// Stops routines and calls on_disable down the tree. Branches that are already inactive are
// skipped, so their components get no second on_disable.
void world::disable_tree(scene_object& o) {
  if (!o.m_active_self) return;
  for (std::size_t i = 0; i < o.m_components.size(); ++i) {
    component& c = *o.m_components[i];
    m_routines.stop_owner(&c);
    if (c.m_awoken && c.m_enabled) c.on_disable();
  }
  auto children = o.m_transform.m_children;
  for (auto* c : children) disable_tree(c->game_object());
}

void world::set_active(scene_object& o, bool value) {
  ++m_version;
  if (o.m_active_self == value) return;
  // Under an inactive parent only the flag changes, as the effective state stays inactive either
  // way.
  bool parent_active = !o.m_transform.m_parent || o.m_transform.m_parent->game_object().active_in_hierarchy();
  if (!value) {
    // Has to run before the flag is cleared, because disable_tree returns at once for an object
    // whose m_active_self is false.
    if (parent_active) disable_tree(o);
    o.m_active_self = false;
  } else {
    // Set first, because awake_tree skips objects whose own flag is still false.
    o.m_active_self = true;
    if (parent_active && (m_batches.empty() || !in_batch(m_batches, &o))) awake_tree(o);
  }
}

void world::set_enabled(component& c, bool value) {
  ++m_version;
  if (c.m_enabled == value) return;
  c.m_enabled = value;
  if (!c.m_object->active_in_hierarchy() || c.m_destroy_pending) return;
  if (!m_batches.empty() && in_batch(m_batches, c.m_object)) return;
  if (value) {
    awake_component(c);
  } else if (c.m_awoken) {
    c.on_disable();
  }
}

void world::run_pending_starts() {
  if (m_pending_start.empty()) return;
  // Taking the queue out first means that components enabled by a start() below wait for the next
  // call.
  auto pending = std::move(m_pending_start);
  m_pending_start.clear();
  std::vector<component*> later;
  for (auto* c : pending) {
    if (!c || c->m_destroy_pending) continue;
    if (!c->is_active_and_enabled()) {
      // Keeps its place in the queue with m_start_queued still true, so enabling it again adds no
      // second entry.
      later.push_back(c);
      continue;
    }
    c->m_started = true;
    // collect_active filters on m_started, so its cached list is now stale.
    ++m_version;
    c->m_start_queued = false;
    c->start();
  }
  for (auto* c : later) m_pending_start.push_back(c);
}

// Fills out with started, enabled components, parents before children. A single
// m_collected_version covers the cache, so callers must pass the same vector each time; for an
// unchanged version it is left as it is.
void world::collect_active(std::vector<component*>& out) const {
  // The list only changes when the hierarchy, activation or components change.
  if (m_collected_version == m_version) return;
  m_collected_version = m_version;
  out.clear();
  std::vector<const transform*> stack;
  auto visit_scene = [&](const scene& s) {
    // Pushed in reverse because the stack pops from the back: for roots a, b it holds b, a and
    // visits a first.
    for (auto it = s.m_roots.rbegin(); it != s.m_roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      const transform* t = stack.back();
      stack.pop_back();
      const scene_object& o = t->game_object();
      if (o.m_destroy_pending || !o.m_active_self) continue;
      for (auto& c : o.m_components)
        if (c->m_enabled && c->m_started && !c->m_destroy_pending) out.push_back(c.get());
      for (auto k = t->m_children.rbegin(); k != t->m_children.rend(); ++k) stack.push_back(*k);
    }
  };
  for (auto& sc : m_scenes) visit_scene(*sc);
  if (m_persistent) visit_scene(*m_persistent);
}

// Walks a copy, so that a rebuild of m_active_list cannot disturb the loop. The flags are tested
// again for each component, since an earlier hook in the same phase may have disabled or
// deactivated it.
#define ENGINE_RUN_PHASE(hook)                                               \
  collect_active(m_active_list);                                             \
  m_phase_list = m_active_list;                                              \
  auto& list = m_phase_list;                                                 \
  for (auto* c : list)                                                       \
    if (c->m_enabled && !c->m_destroy_pending && c->m_object->active_in_hierarchy()) c->hook();

void world::run_fixed_update() { ENGINE_RUN_PHASE(fixed_update) }
void world::run_update() { ENGINE_RUN_PHASE(update) }
void world::run_late_update() { ENGINE_RUN_PHASE(late_update) }
#undef ENGINE_RUN_PHASE

void world::run_routines() { m_routines.resume_due(); }

void world::mark_destroy(scene_object& o) {
  o.m_destroy_pending = true;
  for (auto* c : o.m_transform.m_children) mark_destroy(c->game_object());
}

// Without a positive delay the object waits for this frame's end. With a clock of 10.0 and a delay
// of 0.5 it is due at 10.5 and goes in the first end_of_frame at or after that. The pending flag
// is not set here, so the object keeps running until then.
void world::destroy(scene_object& o, float delay) {
  if (o.m_destroy_pending) return;
  if (delay > 0.0f) {
    m_delayed_destroy.emplace_back(&o, time::control::frame_time_clock() + delay);
    return;
  }
  m_destroy_queue.push_back(&o);
}

void world::destroy(component& c) {
  if (c.m_destroy_pending) return;
  m_component_destroy_queue.push_back(&c);
}

void world::destroy_immediate(scene_object& o) {
  if (m_objects.count(&o)) destroy_now(o);
}

void world::destroy_component_now(component& c) {
  ++m_version;
  scene_object& o = *c.m_object;
  bool active = o.active_in_hierarchy() && !o.m_destroy_pending;
  m_routines.stop_owner(&c);
  if (c.m_awoken) {
    if (active && c.m_enabled) c.on_disable();
    c.on_destroy();
  }
  c.m_destroy_pending = true;
  // Drops the raw pointer from the start queue before the component is freed below.
  std::erase(m_pending_start, &c);
  auto it = std::find_if(o.m_components.begin(), o.m_components.end(), [&](auto& p) { return p.get() == &c; });
  if (it != o.m_components.end()) o.m_components.erase(it);
}

// Works in stages: disable, mark, notify, unlink, free. The order lets on_disable run before the
// pending flags are set, and lets on_destroy callbacks still reach other objects of the subtree.
void world::destroy_now(scene_object& o) {
  ++m_version;
  if (!m_objects.count(&o)) return;
  bool active = o.active_in_hierarchy();
  if (active) disable_tree(o);
  mark_destroy(o);
  // on_destroy for the whole subtree before anything is freed.
  std::function<void(scene_object&)> notify = [&](scene_object& x) {
    for (std::size_t i = 0; i < x.m_components.size(); ++i) {
      component& c = *x.m_components[i];
      m_routines.stop_owner(&c);
      c.m_destroy_pending = true;
      // A component that was never awoken gets no on_destroy.
      if (c.m_awoken) c.on_destroy();
      std::erase(m_pending_start, &c);
    }
    auto kids = x.m_transform.m_children;
    for (auto* k : kids) notify(k->game_object());
  };
  notify(o);
  transform& t = o.m_transform;
  if (t.m_parent) {
    auto& siblings = t.m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
    t.m_parent = nullptr;
  } else if (o.m_scene) {
    auto& roots = o.m_scene->m_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &t), roots.end());
  }
  // Frees children before their parent, whose erase also destroys the child list. Queue entries
  // are purged as well: if parent and child are both queued, destroying the parent removes the
  // child's entry, so end_of_frame does not follow a freed pointer.
  std::function<void(scene_object&)> free_tree = [&](scene_object& x) {
    auto kids = x.m_transform.m_children;
    for (auto* k : kids) free_tree(k->game_object());
    std::erase(m_destroy_queue, &x);
    std::erase_if(m_delayed_destroy, [&](auto& p) { return p.first == &x; });
    for (auto& c : x.m_components) std::erase(m_component_destroy_queue, c.get());
    m_objects.erase(&x);
  };
  free_tree(o);
}

void world::end_of_frame() {
  const double clock = time::control::frame_time_clock();
  for (std::size_t i = 0; i < m_delayed_destroy.size();) {
    // The small tolerance keeps rounding in the clock sum from postponing a due object by a frame.
    if (m_delayed_destroy[i].second <= clock + 1e-9) {
      m_destroy_queue.push_back(m_delayed_destroy[i].first);
      m_delayed_destroy.erase(m_delayed_destroy.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Each entry is popped before it is destroyed, and the loop runs until the queue is empty, so
  // components queued by on_destroy go in the same frame.
  while (!m_component_destroy_queue.empty()) {
    component* c = m_component_destroy_queue.back();
    m_component_destroy_queue.pop_back();
    destroy_component_now(*c);
  }
  while (!m_destroy_queue.empty()) {
    scene_object* o = m_destroy_queue.back();
    m_destroy_queue.pop_back();
    destroy_now(*o);
  }
  // Copied because a hook may register another, which then first runs at the next end_of_frame.
  auto hooks = m_end_hooks;
  for (auto& h : hooks) h();
}

void world::reset() {
  ++m_version;
  unloading_guard guard(m_unloading);
  // Cleared here so no routine survives into the teardown, and again at the end for those started
  // by callbacks.
  m_routines.clear();
  for (auto& s : m_scenes) {
    auto roots = s->m_roots;
    for (auto* t : roots) destroy_now(t->game_object());
  }
  if (m_persistent) {
    auto roots = m_persistent->m_roots;
    for (auto* t : roots) destroy_now(t->game_object());
  }
  m_objects.clear();
  m_scenes.clear();
  m_persistent.reset();
  m_active = nullptr;
  m_pending_start.clear();
  m_destroy_queue.clear();
  m_delayed_destroy.clear();
  m_component_destroy_queue.clear();
  m_batches.clear();
  m_routines.clear();
}

scene_object* find_object(std::string_view path) { return world::instance().find(path); }
void destroy(scene_object& o, float delay) { world::instance().destroy(o, delay); }
void destroy(component& c) { world::instance().destroy(c); }

}  // namespace engine
