/*
 * Turns a JSON timeline into a list of events sorted by frame and plays them into the shared input
 * state through the control functions. Parsing splits the short forms, a tap or a press with a
 * length, into separate down and up events, so playback only deals with single steps. Playback
 * moves one cursor forward through the list, so each event runs once and frames should be passed
 * in rising order.
 */
#include "platform/input/scripted_input.hpp"

#include <algorithm>

#include "platform/input/input.hpp"
#include "platform/io/file_system.hpp"
#include "platform/scene/data_error.hpp"

namespace engine::input {
namespace {
using json = nlohmann::json;

[[noreturn]] void bad(const std::string& file, std::size_t index, const std::string& what) {
  throw data_error(file + ": event " + std::to_string(index) + ": " + what);
}

// Scales by the screen size at the time of playback, so the size must be set before events are
// applied. On a 1280 by 720 screen, (0.5, 0.5) becomes (640, 360).
vec2 to_pixels(float x, float y) { return vec2(x, y) * screen_size(); }

void apply_event(const json& e) {
  if (e.contains("key")) {
    control::key_event(key_from_name(e["key"].get<std::string>()), e.value("down", true));
  } else if (e.contains("mouse_button")) {
    if (e.contains("x")) {
      vec2 p = to_pixels(e["x"].get<float>(), e["y"].get<float>());
      // The delta is worked out from the old position before mouse_move replaces it.
      control::mouse_move(p, p - mouse_position());
    }
    control::mouse_button(e["mouse_button"].get<int>(), e.value("down", true));
  } else if (e.contains("mouse_move")) {
    vec2 p = to_pixels(e["mouse_move"][0].get<float>(), e["mouse_move"][1].get<float>());
    control::mouse_move(p, p - mouse_position());
  } else if (e.contains("mouse_delta")) {
    // Unlike the positions, this delta is in pixels and is not scaled by the screen size.
    vec2 d(e["mouse_delta"][0].get<float>(), e["mouse_delta"][1].get<float>());
    control::mouse_move(mouse_position() + d, d);
  } else if (e.contains("scroll")) {
    control::mouse_wheel(vec2(0.0f, e["scroll"].get<float>()));
  } else if (e.contains("touch")) {
    std::string ph = e.value("phase", "began");
    touch_phase phase = ph == "began" ? touch_phase::began
                        : ph == "moved" ? touch_phase::moved
                        : ph == "ended" ? touch_phase::ended
                                        : touch_phase::canceled;
    control::touch_event(e["touch"].get<int>(), phase, to_pixels(e.value("x", 0.0f), e.value("y", 0.0f)));
  } else if (e.contains("pad_connected")) {
    control::pad_connected(e["pad_connected"].get<bool>());
  } else if (e.contains("pad_button")) {
    control::pad_button_event(pad_button_from_name(e["pad_button"].get<std::string>()), e.value("down", true));
  } else if (e.contains("pad_axis")) {
    control::pad_axis_value(pad_axis_from_name(e["pad_axis"].get<std::string>()), e["value"].get<float>());
  }
}
}  // namespace

scripted_input scripted_input::from_json(const json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
    throw data_error(file + ": an input timeline needs an \"events\" array");
  scripted_input s;
  std::size_t index = 0;
  for (const auto& e : doc["events"]) {
    // Negative frames must be refused here, because the unsigned read below would turn -1 into a
    // huge frame number.
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer() || e["frame"].get<long long>() < 0)
      bad(file, index, "needs a \"frame\" number of 0 or more");
    auto frame = e["frame"].get<std::uint64_t>();
    static const char* kinds[] = {"key", "mouse_button", "mouse_move", "mouse_delta", "scroll", "touch",
                                  "tap", "pad_connected", "pad_button", "pad_axis", "quit"};
    const char* kind = nullptr;
    for (auto* k : kinds)
      if (e.contains(k)) kind = k;
    if (!kind) bad(file, index, "has no known event kind");
    std::string k = kind;
    if (k == "key" && (!e["key"].is_string() || key_from_name(e["key"].get<std::string>()) == key::none))
      bad(file, index, "unknown key");
    // Names are checked while loading because apply_event looks them up without ok, and an unknown
    // one would quietly press south.
    if (k == "pad_button") {
      bool ok = false;
      pad_button_from_name(e["pad_button"].get<std::string>(), &ok);
      if (!ok) bad(file, index, "unknown pad button");
    }
    if (k == "pad_axis") {
      bool ok = false;
      pad_axis_from_name(e["pad_axis"].get<std::string>(), &ok);
      if (!ok) bad(file, index, "unknown pad axis");
    }
    if (k == "tap") {
      if (!e["tap"].is_array() || e["tap"].size() != 2) bad(file, index, "tap needs [x, y]");
      int finger = e.value("finger", 0);
      json down = {{"touch", finger}, {"phase", "began"}, {"x", e["tap"][0]}, {"y", e["tap"][1]}};
      json up = {{"touch", finger}, {"phase", "ended"}, {"x", e["tap"][0]}, {"y", e["tap"][1]}};
      s.m_events.push_back({frame, down});
      // A tap at frame 30 begins at 30 and ends at 32, so the finger is seen as held in between.
      s.m_events.push_back({frame + 2, up});
    } else if ((k == "key" || k == "pad_button" || k == "mouse_button") && e.contains("frames")) {
      // Both halves are copies of the event, so other fields such as x and y apply to the press
      // and to the release.
      json down = e;
      down.erase("frames");
      down["down"] = true;
      json up = down;
      up["down"] = false;
      s.m_events.push_back({frame, down});
      // At least one frame separates press and release, even for a length of 0. Frame 12 with a
      // length of 3 releases at frame 15.
      s.m_events.push_back({frame + std::max<std::uint64_t>(1, e["frames"].get<std::uint64_t>()), up});
    } else {
      s.m_events.push_back({frame, e});
    }
    ++index;
  }
  // Generated releases may land after later entries, so the list has to be sorted. The stable sort
  // keeps file order for events on the same frame.
  std::stable_sort(s.m_events.begin(), s.m_events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return s;
}

scripted_input scripted_input::from_file(const std::string& path) {
  auto text = io::read_text(path);
  if (!text) throw data_error(path + ": input timeline cannot be read");
  json doc;
  try {
    doc = json::parse(*text);
  } catch (const json::exception& e) {
    throw data_error(path + ": not valid JSON: " + e.what());
  }
  return from_json(doc, path);
}

bool scripted_input::apply(std::uint64_t frame) {
  // Comparing with <= means that events on skipped frames are caught up in the next call.
  while (m_next < m_events.size() && m_events[m_next].frame <= frame) {
    const auto& e = m_events[m_next++].data;
    // Quitting does not stop the loop: the remaining events due by this frame still run. The flag
    // stays set, so later calls return false too.
    if (e.contains("quit")) m_quit = true;
    else apply_event(e);
  }
  return !m_quit;
}

// Relies on the sorted order and includes the generated releases. An empty timeline gives 0.
std::uint64_t scripted_input::last_frame() const { return m_events.empty() ? 0 : m_events.back().frame; }

}  // namespace engine::input
