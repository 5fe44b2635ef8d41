/*
 * Turns a JSON timeline into a list of input events ordered by frame, then plays them into the
 * input state as the frames come. Loading does the checking: the first fault throws a data_error,
 * so a malformed timeline never plays in part. Taps and timed holds are split there into a press
 * and a release, which leaves playback with single events. Playback keeps a cursor that only moves
 * forward, so frames must be asked for in rising order, and a quit, once reached, stays set.
 */
#include "platform/input/scripted_input.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/json_text.hpp"
#include "platform/scene/data_error.hpp"

namespace engine::input {
namespace {
using json = nlohmann::json;
using kind = input_event::kind;

// Reads the members of one event; every fault names the file, the event and the member.
class event_reader {
 public:
  event_reader(const json& e, const std::string& file, std::size_t index) : m_e(e), m_file(file), m_index(index) {}

  // Throws, so callers need no path for going on after a fault. An empty member is left out of the
  // message; otherwise it reads like: run.json: event 3: "key": unknown key, with events counted
  // from 0.
  [[noreturn]] void fail(const std::string& member, const std::string& what) const {
    std::string where = m_file + ": event " + std::to_string(m_index);
    if (!member.empty()) where += ": \"" + member + "\"";
    throw data_error(where + ": " + what);
  }
  bool has(const char* k) const { return m_e.contains(k); }
  const json& at(const char* k) const { return m_e.at(k); }

  float number(const json& v, const char* k) const {
    if (!v.is_number()) fail(k, "expected a number");
    // The size is checked on the double, before the narrowing to float, so a huge value is refused
    // rather than turned into infinity.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) fail(k, "expected a number of sensible size");
    return static_cast<float>(d);
  }
  // The fallback stands in only for an absent member: one that is there with the wrong type, null
  // included, still fails.
  float number(const char* k, float fallback) const { return has(k) ? number(at(k), k) : fallback; }
  vec2 pair(const char* k) const {
    const json& v = at(k);
    if (!v.is_array() || v.size() != 2) fail(k, "expected [x, y]");
    return {number(v[0], k), number(v[1], k)};
  }
  std::int64_t whole(const json& v, const char* k, std::int64_t lo, std::int64_t hi) const {
    std::int64_t i = 0;
    // The parser stores whole numbers of 0 or more as unsigned, and is_number_integer is true for
    // those too, so this test comes first. The comparison with hi is made before the cast:
    // 18446744073709551615 would otherwise turn into -1. hi itself must not be negative. A number
    // written as 3.0 is a float and is refused.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(hi)) fail(k, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
      i = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
      i = v.get<std::int64_t>();
    } else {
      fail(k, "expected a whole number");
    }
    if (i < lo || i > hi) fail(k, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return i;
  }
  std::int64_t whole(const char* k, std::int64_t fallback, std::int64_t lo, std::int64_t hi) const {
    return has(k) ? whole(at(k), k, lo, hi) : fallback;
  }
  bool flag(const char* k, bool fallback) const {
    if (!has(k)) return fallback;
    if (!at(k).is_boolean()) fail(k, "expected true or false");
    return at(k).get<bool>();
  }
  std::string text(const char* k) const {
    if (!at(k).is_string()) fail(k, "expected a name");
    return at(k).get<std::string>();
  }
  // Optional "x" and "y", both or neither.
  void position(input_event& ev) const {
    // With neither given, has_position stays false and a button acts wherever the pointer already
    // is.
    if (!has("x") && !has("y")) return;
    if (!has("x") || !has("y")) fail(has("x") ? "y" : "x", "a position needs both \"x\" and \"y\"");
    ev.has_position = true;
    ev.position = {number(at("x"), "x"), number(at("y"), "y")};
  }

 private:
  // References, not copies: a reader is used within one turn of the loop in from_json, while the
  // document and the file name outlive it.
  const json& m_e;
  const std::string& m_file;
  std::size_t m_index;
};

touch_phase phase_from_name(const std::string& name, bool& ok) {
  ok = true;
  if (name == "began") return touch_phase::began;
  if (name == "moved") return touch_phase::moved;
  if (name == "ended") return touch_phase::ended;
  if (name == "canceled") return touch_phase::canceled;
  if (name == "stationary") return touch_phase::stationary;
  ok = false;
  // Only a filler for an unknown name; the caller must look at ok.
  return touch_phase::canceled;
}

// The names that decide an event's kind; each event must have exactly one of them. The branches in
// from_json end in a plain else for "quit", so a name added here without a branch of its own would
// play as a quit.
const char* const k_kinds[] = {"key", "mouse_button", "mouse_move", "mouse_delta", "scroll", "touch", "tap",
                               "pad_connected", "pad_button", "pad_axis", "focus", "quit"};

}  // namespace

scripted_input scripted_input::from_json(const json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
    throw data_error(file + ": an input timeline needs an \"events\" array");
  scripted_input s;
  if (doc.contains("positions")) {
    const json& p = doc["positions"];
    if (!p.is_string() || (p != "pixels" && p != "fractions"))
      throw data_error(file + ": \"positions\": expected \"pixels\" or \"fractions\"");
    // Without "positions" the flag stays false, which means fractions.
    s.m_pixels = p == "pixels";
  }
  if (doc.contains("seed")) {
    if (!doc["seed"].is_number_unsigned()) throw data_error(file + ": \"seed\": expected a whole number of 0 or more");
    s.m_seed = doc["seed"].get<std::uint64_t>();
  }
  auto frame_time = [&](const json& v, const char* member) {
    // Anything but a number becomes -1 and fails the range check below, which is written as a
    // negation so that NaN fails as well.
    const double t = v.is_number() ? v.get<double>() : -1.0;
    if (!(t > 0.0 && t <= 10.0)) throw data_error(file + ": \"" + member + "\": expected seconds above 0, at most 10");
    return t;
  };
  if (doc.contains("fixed_frame_time")) s.m_fixed_frame_time = frame_time(doc["fixed_frame_time"], "fixed_frame_time");
  if (doc.contains("frame_times")) {
    if (!doc["frame_times"].is_array()) throw data_error(file + ": \"frame_times\": expected an array of seconds");
    for (const auto& t : doc["frame_times"]) s.m_frame_times.push_back(frame_time(t, "frame_times"));
  }

  std::size_t index = 0;
  for (const auto& e : doc["events"]) {
    if (!e.is_object()) throw data_error(file + ": event " + std::to_string(index) + ": expected an object");
    event_reader r(e, file, index);
    if (!r.has("frame")) r.fail("frame", "missing");
    input_event ev;
    ev.frame = static_cast<std::uint64_t>(r.whole(r.at("frame"), "frame", 0, static_cast<std::int64_t>(c_max_frame)));
    // A block of a real-time run's frame times, from this frame on (a recording appends one
    // each time it writes), continuing the ones before it.
    if (r.has("frame_times")) {
      for (const char* k : k_kinds)
        if (r.has(k)) r.fail(k, "frame times are not an event");
      // The block must start at the number of times read so far, those of the top-level array
      // included: after 600 times the next block has to say 600. Gaps, repeats and blocks out of
      // order are refused, since frame_time looks a frame up by its place.
      if (ev.frame != s.m_frame_times.size())
        r.fail("frame", "frame times must go on from frame " + std::to_string(s.m_frame_times.size()));
      if (!r.at("frame_times").is_array()) r.fail("frame_times", "expected an array of seconds");
      for (const auto& t : r.at("frame_times")) {
        const double seconds = t.is_number() ? t.get<double>() : -1.0;
        if (!(seconds > 0.0 && seconds <= 10.0)) r.fail("frame_times", "expected seconds above 0, at most 10");
        s.m_frame_times.push_back(seconds);
      }
      // Blocks count too, so that the index in a message is the entry's place in the array.
      ++index;
      continue;
    }
    const char* kind_name = nullptr;
    for (const char* k : k_kinds)
      if (r.has(k)) {
        if (kind_name) r.fail(k, std::string("one event is one kind, not both \"") + kind_name + "\" and \"" + k + "\"");
        kind_name = k;
      }
    if (!kind_name) r.fail("", "has no known event kind");
    const std::string k = kind_name;
    std::optional<std::uint64_t> hold;
    if (r.has("frames")) {
      if (k != "key" && k != "pad_button" && k != "mouse_button") r.fail("frames", "only keys and buttons are held");
      // 0 is accepted here and becomes a hold of one frame below.
      hold = static_cast<std::uint64_t>(r.whole(r.at("frames"), "frames", 0, static_cast<std::int64_t>(c_max_frame)));
    }
    if (k == "key") {
      ev.type = kind::key;
      const key code = key_from_name(r.text("key"));
      if (code == key::none) r.fail("key", "unknown key");
      ev.code = static_cast<int>(code);
      ev.down = r.flag("down", true);
    } else if (k == "mouse_button") {
      ev.type = kind::mouse_button;
      ev.code = static_cast<int>(r.whole("mouse_button", 0, 0, 2));
      ev.down = r.flag("down", true);
      r.position(ev);
    } else if (k == "mouse_move") {
      ev.type = kind::mouse_move;
      ev.has_position = true;
      ev.position = r.pair("mouse_move");
      if (r.has("delta")) {
        ev.has_delta = true;
        ev.delta = r.pair("delta");
      }
    } else if (k == "mouse_delta") {
      ev.type = kind::mouse_delta;
      ev.delta = r.pair("mouse_delta");
    } else if (k == "scroll") {
      ev.type = kind::scroll;
      // A single number goes into y: 1 becomes (0, 1).
      ev.delta = r.at("scroll").is_array() ? r.pair("scroll") : vec2(0.0f, r.number("scroll", 0.0f));
    } else if (k == "touch" || k == "tap") {
      ev.type = kind::touch;
      if (k == "tap") {
        ev.code = static_cast<int>(r.whole("finger", 0, 0, 0x7fffffff));
        ev.has_position = true;
        ev.position = r.pair("tap");
      } else {
        ev.code = static_cast<int>(r.whole("touch", 0, 0, 0x7fffffff));
        // Starts as true because a touch without a phase is taken as began, with no lookup to set
        // it.
        bool ok = true;
        ev.phase = static_cast<int>(r.has("phase") ? phase_from_name(r.text("phase"), ok) : touch_phase::began);
        if (!ok) r.fail("phase", "expected began, moved, stationary, ended or canceled");
        ev.has_position = true;
        ev.position = {r.number("x", 0.0f), r.number("y", 0.0f)};
      }
    } else if (k == "pad_connected") {
      ev.type = kind::pad_connected;
      ev.down = r.flag("pad_connected", true);
    } else if (k == "pad_button") {
      ev.type = kind::pad_button;
      bool ok = false;
      ev.code = static_cast<int>(pad_button_from_name(r.text("pad_button"), &ok));
      if (!ok) r.fail("pad_button", "unknown pad button");
      ev.down = r.flag("down", true);
    } else if (k == "pad_axis") {
      ev.type = kind::pad_axis;
      bool ok = false;
      ev.code = static_cast<int>(pad_axis_from_name(r.text("pad_axis"), &ok));
      if (!ok) r.fail("pad_axis", "unknown pad axis");
      if (!r.has("value")) r.fail("value", "missing");
      ev.value = r.number("value", 0.0f);
    } else if (k == "focus") {
      ev.type = kind::focus;
      ev.down = r.flag("focus", true);
    } else {
      ev.type = kind::quit;
    }

    if (k == "tap") {
      // One tap becomes two events that share finger and position: with "frame" 30 the finger goes
      // down at 30 and up at 32.
      ev.phase = static_cast<int>(touch_phase::began);
      s.m_events.push_back(ev);
      ev.phase = static_cast<int>(touch_phase::ended);
      ev.frame += 2;
      s.m_events.push_back(ev);
    } else if (hold) {
      // A hold sets both ends itself, whatever "down" said: frame 12 with "frames" 3 is down at 12
      // and up at 15.
      ev.down = true;
      s.m_events.push_back(ev);
      // The release carries no position, so it does not pull the pointer back to where the press
      // was.
      ev.has_position = false;
      ev.down = false;
      // At least one frame, so that the release never falls on the frame of the press. Both parts
      // are at most c_max_frame, so the sum cannot overflow.
      ev.frame += std::max<std::uint64_t>(1, *hold);
      s.m_events.push_back(ev);
    } else {
      s.m_events.push_back(ev);
    }
    ++index;
  }
  // Entries may come in any order, and the releases made above can lie past later entries. The
  // sort has to be stable, because events of one frame must play in the order they were written,
  // such as a move before a click.
  std::stable_sort(s.m_events.begin(), s.m_events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return s;
}

scripted_input scripted_input::from_file(const std::string& path) {
  io::file_text text = io::read_file(path, io::limits::c_input_timeline);
  // The error already names the file, so only the kind of file is put before it.
  if (!text) throw data_error("input timeline " + text.error);
  return from_json(io::parse_json(text.text, path), path);
}

bool scripted_input::apply(std::uint64_t frame) {
  // Fractions are scaled by the screen size at the time of playing, not of loading: (0.5, 0.5) on
  // 1920 by 1080 is (960, 540). Deltas are not scaled.
  const vec2 scale = m_pixels ? vec2(1.0f) : screen_size();
  // Less or equal, so that events of skipped frames still run, late but in order, and do not block
  // the cursor.
  while (m_next < m_events.size() && m_events[m_next].frame <= frame) {
    const input_event& e = m_events[m_next++];
    const vec2 p = e.position * scale;
    switch (e.type) {
      case kind::key: control::key_event(static_cast<key>(e.code), e.down); break;
      case kind::mouse_button:
        // The move comes first, so that the click lands at its own position.
        if (e.has_position) control::mouse_move(p, p - mouse_position());
        control::mouse_button(e.code, e.down);
        break;
      // A recorded delta is passed on as it is, since it can differ from the change in position.
      // Without one, the distance from the current pointer is used.
      case kind::mouse_move: control::mouse_move(p, e.has_delta ? e.delta : p - mouse_position()); break;
      case kind::mouse_delta: control::mouse_move(mouse_position() + e.delta, e.delta); break;
      case kind::scroll: control::mouse_wheel(e.delta); break;
      case kind::touch: control::touch_event(e.code, static_cast<touch_phase>(e.phase), p); break;
      case kind::pad_connected: control::pad_connected(e.down); break;
      case kind::pad_button: control::pad_button_event(static_cast<pad_button>(e.code), e.down); break;
      case kind::pad_axis: control::pad_axis_value(static_cast<pad_axis>(e.code), e.value); break;
      case kind::focus: display::control::focus_changed(e.down); break;
      // The loop goes on, so events after the quit in the same frame are still applied.
      case kind::quit: m_quit = true; break;
    }
  }
  return !m_quit;
}

// Relies on the sort, and counts the releases made for taps and holds. An empty timeline gives 0,
// the same as one whose events are all at frame 0.
std::uint64_t scripted_input::last_frame() const { return m_events.empty() ? 0 : m_events.back().frame; }

std::optional<double> scripted_input::frame_time(std::uint64_t frame) const {
  if (frame < m_frame_times.size()) return m_frame_times[frame];
  return std::nullopt;
}

}  // namespace engine::input
