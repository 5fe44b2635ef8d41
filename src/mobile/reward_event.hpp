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
  reward_event(std::string eventId, std::function<void()> callback);

  std::string EventId;
  std::function<void()> Callback;

  // Shows a rewarded video for this event.
  void Post() const;
  // Unregisters it.
  void Release() const;

  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case; drawn from a generator of its own, so
  // that identifiers never disturb the game's seeded random numbers.
  static std::string NewGuid();
};

}  // namespace pellimor
