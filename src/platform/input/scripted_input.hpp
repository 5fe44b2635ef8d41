#pragma once
// Replays an input timeline at exact frames, so a whole run can be repeated deterministically.
//
// {"events": [
//   {"frame": 10, "key": "w", "down": true},      {"frame": 40, "key": "w", "down": false},
//   {"frame": 12, "key": "space", "frames": 3},   press, hold for 3 frames, release
//   {"frame": 20, "mouse_button": 0, "down": true, "x": 0.5, "y": 0.5},
//   {"frame": 21, "mouse_move": [0.6, 0.5]},      {"frame": 22, "mouse_delta": [15, 0]},
//   {"frame": 23, "scroll": 1},
//   {"frame": 30, "tap": [0.9, 0.1]},             finger down, then up two frames later
//   {"frame": 31, "touch": 1, "phase": "began", "x": 0.2, "y": 0.2},
//   {"frame": 50, "pad_connected": true},
//   {"frame": 51, "pad_button": "south", "down": true},
//   {"frame": 52, "pad_axis": "left_y", "value": 1.0},
//   {"frame": 90, "quit": true}
// ]}
// Positions are fractions of the screen (0..1, origin bottom left). Frames count from 0.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::input {

class scripted_input {
 public:
  // Parses the timeline; a malformed one is a data error naming the file and event.
  static scripted_input from_json(const nlohmann::json& doc, const std::string& file);
  static scripted_input from_file(const std::string& path);

  // Applies the events of this frame to the input state. Returns false once a quit event ran.
  bool apply(std::uint64_t frame);
  std::uint64_t last_frame() const;
  bool quit_requested() const { return m_quit; }

 private:
  struct event {
    std::uint64_t frame;
    nlohmann::json data;
  };
  std::vector<event> m_events;  // sorted by frame, stable
  std::size_t m_next = 0;
  bool m_quit = false;
};

}  // namespace engine::input
