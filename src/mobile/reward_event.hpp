#pragma once
// A reward the advertising SDK pays for a watched video: the identifier the SDK reports back
// and what the game does then.
#include <functional>
#include <string>

namespace pellimor {

class reward_event {
 public:
  // A fresh identifier (a GUID in text form).
  explicit reward_event(std::function<void()> callback = {});
  reward_event(std::string event_id, std::function<void()> callback);

  std::string m_event_id;
  std::function<void()> m_callback;

  // Shows a rewarded video for this event.
  void post() const;
  // Unregisters it.
  void release() const;

  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case; drawn from a generator of its own, so
  // that identifiers never disturb the game's seeded random numbers.
  static std::string new_guid();
};

}  // namespace pellimor
