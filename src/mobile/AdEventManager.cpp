/*
 * Keeps reward events by identifier and mirrors each as a callback in the SDK. AcquireEvent and
 * PostReward build an event and register it through the instance, and the SDK's later report runs
 * the callback. A paid reward does not remove its event: it stays until it is released, replaced
 * or the registry is disabled. The lock guards the instance pointer, not the map.
 */
#include "mobile/AdEventManager.hpp"

#include <vector>

#include "mobile/AdEventUtils.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

AdEventManager* AdEventManager::s_instance = nullptr;
std::mutex AdEventManager::s_lock;

namespace {
const engine::color c_green{0, 1, 0, 1};
const engine::color c_red{1, 0, 0, 1};
const engine::color c_cyan{0, 1, 1, 1};
const engine::color c_magenta{1, 0, 1, 1};

std::string outcome(bool ok) { return AdEventUtils::SetColor(ok ? "success" : "failure", ok ? c_green : c_red); }
}  // namespace

AdEventManager& AdEventManager::instance() {
  // This mutex is not recursive, so code that runs while the object is being made must not call
  // instance() again.
  std::lock_guard<std::mutex> guard(s_lock);
  if (!s_instance) {
    auto& w = engine::world::instance();
    auto& o = w.create_object(c_objectName);
    w.dont_destroy_on_load(o);
    s_instance = o.add_component<AdEventManager>();
  }
  return *s_instance;
}

void AdEventManager::awake() { transform().set_as_first_sibling(); }

// The map is empty whenever the registry is enabled: it starts so, and disabling empties it.
// (Clearing here instead would lose events registered before a batched creation enables it.)
void AdEventManager::on_enable() {}

void AdEventManager::on_disable() {
  // The identifiers are copied first because Unregister erases from the map, which would
  // invalidate the iterator of a loop running over it.
  std::vector<std::string> ids;
  for (auto& [id, e] : events) ids.push_back(id);
  for (auto& id : ids) Unregister(id);
  events.clear();
}

void AdEventManager::on_destroy() {
  std::lock_guard<std::mutex> guard(s_lock);
  // A stray copy being destroyed must not clear the pointer to the live registry.
  if (s_instance == this) s_instance = nullptr;
}

void AdEventManager::Register(const std::shared_ptr<RewardEvent>& e) {
  if (!e) return;
  const std::string id = e->EventId;
  if (events.count(id)) Unregister(id);
  events[id] = e;
  // The callback is copied into the lambda, so changing e->Callback after registration has no
  // effect. An empty callback is accepted, and its report then does nothing.
  const bool ok = engine::ads::register_callback(id, [id, callback = e->Callback](const std::string& reported) {
    if (reported == id && callback) callback();
  });
  engine::log::info(AdEventUtils::SetColor("event:" + id + " register " + outcome(ok), c_cyan));
}

void AdEventManager::Unregister(const std::string& eventId) {
  auto it = events.find(eventId);
  if (it == events.end()) return;
  events.erase(it);
  const bool ok = engine::ads::unregister_callback(eventId);
  engine::log::info(AdEventUtils::SetColor("event:" + eventId + " unregister " + outcome(ok), c_magenta));
}

std::shared_ptr<RewardEvent> AdEventManager::AcquireEvent(std::function<void()> callback) {
  auto e = std::make_shared<RewardEvent>(std::move(callback));
  instance().Register(e);
  return e;
}

void AdEventManager::ReleaseEvent(const RewardEvent& e) { ReleaseEvent(e.EventId); }

void AdEventManager::ReleaseEvent(const std::string& eventId) {
  // Without a registry nothing is registered; making one here could happen while the world
  // is being taken down.
  AdEventManager* registry = nullptr;
  {
    // The lock covers reading the pointer alone, so the SDK call and the logging in Unregister run
    // without it.
    std::lock_guard<std::mutex> guard(s_lock);
    registry = s_instance;
  }
  if (registry) registry->Unregister(eventId);
}

void AdEventManager::PostReward(std::function<void()> callback) {
  if (!callback) return;
  // All posts share one identifier, so a second post made before the first is rewarded replaces
  // the first callback. Registering comes before Post so that the callback is in place when the
  // video is reported.
  auto e = std::make_shared<RewardEvent>(c_postRewardId, std::move(callback));
  instance().Register(e);
  e->Post();
}
