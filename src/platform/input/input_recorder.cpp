#include "platform/input/input_recorder.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_event.hpp"
#include "platform/io/file_system.hpp"

namespace engine::input {
namespace {
using json = nlohmann::json;
using kind = input_event::kind;
constexpr std::uint64_t c_frames_between_writes = 600;

input_recorder::state*& active() {
  static input_recorder::state* a = nullptr;
  return a;
}

const char* phase_name(int phase) {
  switch (static_cast<touch_phase>(phase)) {
    case touch_phase::began: return "began";
    case touch_phase::moved: return "moved";
    case touch_phase::stationary: return "stationary";
    case touch_phase::ended: return "ended";
    case touch_phase::canceled: return "canceled";
  }
  return "canceled";
}

json pair(vec2 v) { return json::array({v.x, v.y}); }

json to_json(const input_event& e) {
  json j = {{"frame", e.frame}};
  switch (e.type) {
    case kind::key: j["key"] = key_name(static_cast<key>(e.code)); j["down"] = e.down; break;
    case kind::mouse_button: j["mouse_button"] = e.code; j["down"] = e.down; break;
    case kind::mouse_move: j["mouse_move"] = pair(e.position); j["delta"] = pair(e.delta); break;
    case kind::mouse_delta: j["mouse_delta"] = pair(e.delta); break;
    case kind::scroll: j["scroll"] = pair(e.delta); break;
    case kind::touch:
      j["touch"] = e.code;
      j["phase"] = phase_name(e.phase);
      j["x"] = e.position.x;
      j["y"] = e.position.y;
      break;
    case kind::pad_connected: j["pad_connected"] = e.down; break;
    case kind::pad_button: j["pad_button"] = pad_button_name(static_cast<pad_button>(e.code)); j["down"] = e.down; break;
    case kind::pad_axis: j["pad_axis"] = pad_axis_name(static_cast<pad_axis>(e.code)); j["value"] = e.value; break;
    case kind::focus: j["focus"] = e.down; break;
    case kind::quit: j["quit"] = true; break;
  }
  return j;
}
}  // namespace

struct input_recorder::state {
  std::filesystem::path file;
  std::uint64_t seed = 0;
  double fixed_frame_time = 0.0;
  std::vector<std::string> command_line;
  std::vector<input_event> events;
  std::vector<double> frame_times;
  std::uint64_t frame = 0;
  bool begun = false;
  // The file as written so far: open from the first write on; what is in it up to `tail_at`
  // stays, and each write puts what came since, then the closing quit, from there.
  std::FILE* out = nullptr;
  long tail_at = 0;
  std::size_t events_written = 0, times_written = 0;
  bool any_entry = false;  // the events array has one

  void hear(input_event e) {
    e.frame = frame;
    events.push_back(e);
  }
  ~state() {
    if (out) std::fclose(out);
  }
};

input_recorder::input_recorder(std::filesystem::path file, std::uint64_t seed, double fixed_frame_time,
                               std::vector<std::string> command_line)
    : m(std::make_unique<state>()) {
  m->file = std::move(file);
  m->seed = seed;
  m->fixed_frame_time = fixed_frame_time;
  m->command_line = std::move(command_line);
  active() = m.get();
  control::set_observer([s = m.get()](const input_event& e) { s->hear(e); });
  // Focus listeners cannot be taken back: this one only hears while a recorder is alive.
  static const bool listening = [] {
    display::add_focus_listener([](bool focused) {
      if (auto* s = active()) s->hear({.type = kind::focus, .down = focused});
    });
    return true;
  }();
  (void)listening;
}

input_recorder::~input_recorder() {
  control::set_observer({});
  if (active() == m.get()) active() = nullptr;
}

void input_recorder::begin_frame(std::uint64_t frame, double dt) {
  m->frame = frame;
  m->begun = true;
  if (m->fixed_frame_time <= 0.0) m->frame_times.push_back(dt);
  if (frame > 0 && frame % c_frames_between_writes == 0) write();
}

std::size_t input_recorder::event_count() const { return m->events.size(); }

bool input_recorder::write(std::string* why) const {
  state& st = *m;
  std::string text;
  if (!st.out) {
    st.out = std::fopen(st.file.string().c_str(), "w+b");
    if (!st.out) {
      if (why) *why = "cannot write " + st.file.string();
      return false;
    }
    json doc = json::object();
    doc["_"] = "an input timeline recorded by pellimor --record-input; replay with --input-script and the command line below";
    doc["command_line"] = st.command_line;
    doc["positions"] = "pixels";
    doc["size"] = json::array({display::screen_width(), display::screen_height()});
    doc["seed"] = st.seed;
    if (st.fixed_frame_time > 0.0) doc["fixed_frame_time"] = st.fixed_frame_time;
    // One event a line, so that a report can be read and trimmed by hand.
    text = doc.dump(1);
    text.erase(text.find_last_of('}'));
    text += ",\n \"events\": [";
  }
  // Appended, not rewritten: a long run's file is several megabytes, and writing it all again
  // every few hundred frames stalls the game. The events heard since the last write, then (in
  // a real-time run) the frame times since, each block an entry of its own.
  auto entry = [&](bool any) { return any ? ",\n  " : "\n  "; };
  for (; st.events_written < st.events.size(); ++st.events_written) {
    text += entry(st.any_entry);
    text += to_json(st.events[st.events_written]).dump();
    st.any_entry = true;
  }
  if (st.fixed_frame_time <= 0.0 && st.times_written < st.frame_times.size()) {
    const json times = std::vector<double>(st.frame_times.begin() + static_cast<std::ptrdiff_t>(st.times_written), st.frame_times.end());
    text += entry(st.any_entry);
    text += json{{"frame", st.times_written}, {"frame_times", times}}.dump();
    st.any_entry = true;
    st.times_written = st.frame_times.size();
  }
  const std::size_t kept = text.size();
  if (st.begun) {
    text += entry(st.any_entry);
    text += to_json({.frame = st.frame, .type = kind::quit}).dump();
  }
  text += "\n ]\n}\n";
  // In one piece, over the old closing: what is written is never shorter than the closing it
  // replaces (the quit's frame only grows), so nothing of it is left behind.
  const bool ok = std::fseek(st.out, st.tail_at, SEEK_SET) == 0 && std::fwrite(text.data(), 1, text.size(), st.out) == text.size() &&
                  std::fflush(st.out) == 0;
  if (!ok) {
    if (why) *why = "cannot write " + st.file.string();
    return false;
  }
  st.tail_at += static_cast<long>(kept);
  return true;
}

}  // namespace engine::input
