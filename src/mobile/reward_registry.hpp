#pragma once
// The registry of reward events: one persistent scene object "AdEventManager" made on first
// use, holding the events by identifier and registering each with the SDK's message
// receiver, whose report of a watched video runs the event's callback. Registering and
// unregistering write a coloured log line.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "mobile/reward_event.hpp"
#include "platform/scene/component.hpp"

namespace pellimor {

class reward_registry : public engine::component {
 public:
  // The one identifier under which post_reward registers (thirteen decimal digits).
  static constexpr const char* c_post_reward_id = "1718236800000";
  static constexpr const char* c_object_name = "AdEventManager";

  std::map<std::string, std::shared_ptr<reward_event>> events;

  // Made under the lock on first use.
  static reward_registry& instance();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // Replaces (after unregistering) an event already under the same identifier.
  void register_event(const std::shared_ptr<reward_event>& e);
  // Identifiers not in the map are ignored.
  void unregister_event(const std::string& event_id);

  static std::shared_ptr<reward_event> acquire_event(std::function<void()> callback);
  static void release_event(const reward_event& e);
  static void release_event(const std::string& event_id);
  // Registers the callback under the fixed identifier and shows its video; nothing without one.
  static void post_reward(std::function<void()> callback);

 private:
  static reward_registry* s_instance;
  static std::mutex s_lock;
};

}  // namespace pellimor
