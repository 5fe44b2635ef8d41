#include "platform/input/input_recorder.hpp"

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

  void hear(input_event e) {
    e.frame = frame;
    events.push_back(e);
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
  json doc = json::object();
  doc["_"] = "an input timeline recorded by pellimor --record-input; replay with --input-script and the command line below";
  doc["command_line"] = m->command_line;
  doc["positions"] = "pixels";
  doc["size"] = json::array({display::screen_width(), display::screen_height()});
  doc["seed"] = m->seed;
  if (m->fixed_frame_time > 0.0)
    doc["fixed_frame_time"] = m->fixed_frame_time;
  else
    doc["frame_times"] = m->frame_times;
  // One event a line, so that a report can be read and trimmed by hand.
  std::string text = doc.dump(1);
  text.erase(text.find_last_of('}'));
  text += ",\n \"events\": [";
  bool first = true;
  auto add = [&](const input_event& e) {
    text += first ? "\n  " : ",\n  ";
    text += to_json(e).dump();
    first = false;
  };
  for (const auto& e : m->events) add(e);
  if (m->begun) add({.frame = m->frame, .type = kind::quit});
  text += "\n ]\n}\n";
  return io::write_text_atomic(m->file, text, why);
}

}  // namespace engine::input
