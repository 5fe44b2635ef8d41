#pragma once
// Replays an input timeline at exact frames, so a whole run can be repeated deterministically.
//
// {"events": [
//   {"frame": 10, "key": "w", "down": true},      {"frame": 40, "key": "w", "down": false},
//   {"frame": 12, "key": "space", "frames": 3},   press, hold for 3 frames, release
//   {"frame": 20, "mouse_button": 0, "down": true, "x": 0.5, "y": 0.5},
//   {"frame": 21, "mouse_move": [0.6, 0.5]},      {"frame": 22, "mouse_delta": [15, 0]},
//   {"frame": 21, "mouse_move": [0.6, 0.5], "delta": [3, -1]},   with the motion SDL reported
//   {"frame": 23, "scroll": 1},                   or "scroll": [x, y]
//   {"frame": 30, "tap": [0.9, 0.1]},             finger down, then up two frames later
//   {"frame": 31, "touch": 1, "phase": "began", "x": 0.2, "y": 0.2},
//   {"frame": 50, "pad_connected": true},
//   {"frame": 51, "pad_button": "south", "down": true},
//   {"frame": 52, "pad_axis": "left_y", "value": 1.0},
//   {"frame": 60, "focus": false},                the window lost the focus
//   {"frame": 90, "quit": true}
// ]}
// Positions are fractions of the screen (0..1, origin bottom left), or window pixels when the
// timeline says "positions": "pixels" (recorded timelines do, so that they replay exactly).
// Deltas are pixels. Frames count from 0. A recorded timeline also carries the "seed" and the
// "fixed_frame_time" (or the "frame_times" of a real-time run) that the run used; the frame
// times may also come in blocks among the events, each going on where the last left off:
//   {"frame": 600, "frame_times": [0.0167, 0.0166, ...]}   the times of frames 600, 601, ...
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/input/input_event.hpp"

namespace engine::input {

class scripted_input {
 public:
  // The longest hold a timeline may ask for, and the last frame it may name: far past any run.
  static constexpr std::uint64_t c_max_frame = std::uint64_t(1) << 40;

  // Parses the timeline; a malformed one is a data error naming the file, the event and the
  // member.
  static scripted_input from_json(const nlohmann::json& doc, const std::string& file);
  static scripted_input from_file(const std::string& path);

  // Applies the events of this frame to the input state. Returns false once a quit event ran.
  bool apply(std::uint64_t frame);
  std::uint64_t last_frame() const;
  bool quit_requested() const { return m_quit; }

  // What the recorded run used, when the timeline says.
  std::optional<std::uint64_t> seed() const { return m_seed; }
  std::optional<double> fixed_frame_time() const { return m_fixed_frame_time; }
  // The frame time of a frame of a recorded real-time run (nullopt past its end or when none).
  std::optional<double> frame_time(std::uint64_t frame) const;
  const std::vector<input_event>& events() const { return m_events; }

 private:
  std::vector<input_event> m_events;  // sorted by frame, stable
  std::size_t m_next = 0;
  bool m_quit = false;
  bool m_pixels = false;
  std::optional<std::uint64_t> m_seed;
  std::optional<double> m_fixed_frame_time;
  std::vector<double> m_frame_times;
};

}  // namespace engine::input
