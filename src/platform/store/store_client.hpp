#pragma once
// The store client layer (achievements). On a desktop a local client stands in for the
// store: it keeps the achievements of the game in "achievements.json" in the persistent data
// folder. Where no client runs (the `--no-store` option, or a build without one) every call
// fails and changes nothing. Every call is recorded, so a run can be checked afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::store {

inline constexpr const char* c_file_name = "achievements.json";

// Whether a store client runs beside the game: on by default on desktop, off with
// `--no-store`, or as set by control::set_present.
bool client_present();

// Connects to the client for the given application. False when no client is present or the
// identifier is 0. A second call while connected succeeds without doing anything.
bool init(std::uint32_t app_id, bool async_callbacks);
void shutdown();
bool initialised();

// Looks an achievement up; false when not connected or the identifier is empty.
bool get_achievement(const std::string& id, bool& achieved);
// Sets or clears it in the client; false when not connected or the identifier is empty.
bool set_achievement(const std::string& id);
bool clear_achievement(const std::string& id);
// Sends the changed state to the store (writes the achievements file). False on failure.
bool store_stats();

namespace control {
// Overrides the presence setting (nullopt: back to the launch options and platform default).
void set_present(std::optional<bool> present);
// "init 3141590", "set ACH_OOPS", "store", "clear ACH_OOPS", "shutdown" ... in call order,
// only for calls that reached a connected client.
const std::vector<std::string>& calls();
void clear_calls();
// Disconnects and forgets everything in memory (tests).
void reset();
}  // namespace control

}  // namespace engine::store
