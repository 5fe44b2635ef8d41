/*
 * Pairs an identifier with a callback and passes the identifier to the SDK as the video's
 * argument. post does not run the callback; the function reward_registry registers does so when
 * the same identifier is reported, so an event must be registered before it is posted.
 */
#include "mobile/reward_event.hpp"

#include <random>

#include "mobile/ad_helpers.hpp"
#include "mobile/reward_registry.hpp"

namespace pellimor {

reward_event::reward_event(std::function<void()> callback) : m_event_id(new_guid()), m_callback(std::move(callback)) {}

reward_event::reward_event(std::string event_id, std::function<void()> callback)
    : m_event_id(std::move(event_id)), m_callback(std::move(callback)) {}

void reward_event::post() const { ad_helpers::show_rewarded_video(m_event_id); }

void reward_event::release() const { reward_registry::release_event(*this); }

std::string reward_event::new_guid() {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char* const digits = "0123456789abcdef";
  std::uniform_int_distribution<int> nibble(0, 15);
  std::string out;
  for (int i = 0; i < 32; ++i) {
    // Hyphens go in before digits 8, 12, 16 and 20, giving groups of 8, 4, 4, 4 and 12.
    if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
    int v = nibble(generator);
    if (i == 12) v = 4;                  // version 4: random
    // Keeps the two low bits and sets the top one, so the digit is 8, 9, a or b: a drawn 14 keeps
    // 2 and becomes 10, written "a".
    if (i == 16) v = 8 + (v & 3);        // the RFC 4122 variant
    out += digits[v];
  }
  return out;
}

}  // namespace pellimor
