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

std::string outcome(bool ok) { return ad_helpers::SetColor(ok ? "success" : "failure", ok ? c_green : c_red); }
}  // namespace

reward_registry& reward_registry::instance() {
  std::lock_guard<std::mutex> guard(s_lock);
  if (!s_instance) {
    auto& w = engine::world::instance();
    auto& o = w.create_object(c_objectName);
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
  std::vector<std::string> ids;
  for (auto& [id, e] : events) ids.push_back(id);
  for (auto& id : ids) Unregister(id);
  events.clear();
}

void reward_registry::on_destroy() {
  std::lock_guard<std::mutex> guard(s_lock);
  if (s_instance == this) s_instance = nullptr;
}

void reward_registry::Register(const std::shared_ptr<reward_event>& e) {
  if (!e) return;
  const std::string id = e->EventId;
  if (events.count(id)) Unregister(id);
  events[id] = e;
  const bool ok = engine::ads::register_callback(id, [id, callback = e->Callback](const std::string& reported) {
    if (reported == id && callback) callback();
  });
  engine::log::info(ad_helpers::SetColor("event:" + id + " register " + outcome(ok), c_cyan));
}

void reward_registry::Unregister(const std::string& eventId) {
  auto it = events.find(eventId);
  if (it == events.end()) return;
  events.erase(it);
  const bool ok = engine::ads::unregister_callback(eventId);
  engine::log::info(ad_helpers::SetColor("event:" + eventId + " unregister " + outcome(ok), c_magenta));
}

std::shared_ptr<reward_event> reward_registry::AcquireEvent(std::function<void()> callback) {
  auto e = std::make_shared<reward_event>(std::move(callback));
  instance().Register(e);
  return e;
}

void reward_registry::ReleaseEvent(const reward_event& e) { ReleaseEvent(e.EventId); }

void reward_registry::ReleaseEvent(const std::string& eventId) {
  // Without a registry nothing is registered; making one here could happen while the world
  // is being taken down.
  reward_registry* registry = nullptr;
  {
    std::lock_guard<std::mutex> guard(s_lock);
    registry = s_instance;
  }
  if (registry) registry->Unregister(eventId);
}

void reward_registry::PostReward(std::function<void()> callback) {
  if (!callback) return;
  auto e = std::make_shared<reward_event>(c_postRewardId, std::move(callback));
  instance().Register(e);
  e->Post();
}

}  // namespace pellimor
