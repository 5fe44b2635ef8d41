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

#include "mobile/RewardEvent.hpp"
#include "platform/scene/component.hpp"

class AdEventManager : public engine::component {
 public:
  // The one identifier under which PostReward registers (thirteen decimal digits).
  static constexpr const char* c_postRewardId = "1718236800000";
  static constexpr const char* c_objectName = "AdEventManager";

  std::map<std::string, std::shared_ptr<RewardEvent>> events;

  // Made under the lock on first use.
  static AdEventManager& instance();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // Replaces (after unregistering) an event already under the same identifier.
  void Register(const std::shared_ptr<RewardEvent>& e);
  // Identifiers not in the map are ignored.
  void Unregister(const std::string& eventId);

  static std::shared_ptr<RewardEvent> AcquireEvent(std::function<void()> callback);
  static void ReleaseEvent(const RewardEvent& e);
  static void ReleaseEvent(const std::string& eventId);
  // Registers the callback under the fixed identifier and shows its video; nothing without one.
  static void PostReward(std::function<void()> callback);

 private:
  static AdEventManager* s_instance;
  static std::mutex s_lock;
};
