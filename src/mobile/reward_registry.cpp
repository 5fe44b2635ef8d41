/*
 * Keeps reward events in a map and mirrors each as an SDK callback, so both have to change
 * together through register_event and unregister_event. acquire_event and post_reward create and
 * register an event; a report of its identifier runs the callback, and release_event or disabling
 * the registry removes it. The lock covers the instance pointer, not the map.
 */
#include "mobile/reward_registry.hpp"

#include <vector>

#include "mobile/ad_helpers.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

reward_registry* reward_registry::s_instance = nullptr;
std::mutex reward_registry::s_lock;

namespace {
const engine::color c_green{0, 1, 0, 1};
const engine::color c_red{1, 0, 0, 1};
const engine::color c_cyan{0, 1, 1, 1};
const engine::color c_magenta{1, 0, 1, 1};

std::string outcome(bool ok) { return ad_helpers::set_color(ok ? "success" : "failure", ok ? c_green : c_red); }
}  // namespace

// The object is built with the lock held, and std::mutex is not recursive, so nothing that runs
// during creation, such as awake, may call instance or release_event.
reward_registry& reward_registry::instance() {
  std::lock_guard<std::mutex> guard(s_lock);
  if (!s_instance) {
    auto& w = engine::world::instance();
    auto& o = w.create_object(c_object_name);
    w.dont_destroy_on_load(o);
    s_instance = o.add_component<reward_registry>();
  }
  return *s_instance;
}

void reward_registry::awake() { transform().set_as_first_sibling(); }

// The map is empty whenever the registry is enabled: it starts so, and disabling empties it.
// (Clearing here instead would lose events registered before a batched creation enables it.)
void reward_registry::on_enable() {}

void reward_registry::on_disable() {
  // The identifiers are copied first because unregister_event erases from the map, which would
  // break a loop running over it.
  std::vector<std::string> ids;
  for (auto& [id, e] : events) ids.push_back(id);
  for (auto& id : ids) unregister_event(id);
  events.clear();
}

void reward_registry::on_destroy() {
  std::lock_guard<std::mutex> guard(s_lock);
  // A registry placed by a scene is not recorded in s_instance, so destroying it must leave the
  // pointer as it is.
  if (s_instance == this) s_instance = nullptr;
}

void reward_registry::register_event(const std::shared_ptr<reward_event>& e) {
  if (!e) return;
  const std::string id = e->m_event_id;
  // post_reward reuses one identifier, so a second call lands here and its callback takes the
  // place of the first.
  if (events.count(id)) unregister_event(id);
  events[id] = e;
  // Copies the identifier and callback instead of the event, so a later change to m_callback has
  // no effect until the event is registered again. When the SDK refuses, the entry stays in the
  // map and the failure is just logged.
  const bool ok = engine::ads::register_callback(id, [id, callback = e->m_callback](const std::string& reported) {
    if (reported == id && callback) callback();
  });
  engine::log::info(ad_helpers::set_color("event:" + id + " register " + outcome(ok), c_cyan));
}

void reward_registry::unregister_event(const std::string& event_id) {
  auto it = events.find(event_id);
  if (it == events.end()) return;
  // event_id is still read after this erase, so it must not refer into an event that the map alone
  // keeps alive. hint_prompt holds its own shared_ptr, and on_disable passes copies.
  events.erase(it);
  const bool ok = engine::ads::unregister_callback(event_id);
  engine::log::info(ad_helpers::set_color("event:" + event_id + " unregister " + outcome(ok), c_magenta));
}

std::shared_ptr<reward_event> reward_registry::acquire_event(std::function<void()> callback) {
  auto e = std::make_shared<reward_event>(std::move(callback));
  instance().register_event(e);
  return e;
}

void reward_registry::release_event(const reward_event& e) { release_event(e.m_event_id); }

void reward_registry::release_event(const std::string& event_id) {
  // Without a registry nothing is registered; making one here could happen while the world
  // is being taken down.
  reward_registry* registry = nullptr;
  {
    // Held just long enough to read the pointer, so the SDK call and the logging run without the
    // lock.
    std::lock_guard<std::mutex> guard(s_lock);
    registry = s_instance;
  }
  if (registry) registry->unregister_event(event_id);
}

void reward_registry::post_reward(std::function<void()> callback) {
  if (!callback) return;
  auto e = std::make_shared<reward_event>(c_post_reward_id, std::move(callback));
  // Registered before post, so that the callback is in place when the report arrives.
  instance().register_event(e);
  e->post();
}

}  // namespace pellimor
