#pragma once
// Records the inputs of a run (keys, mouse, touch, gamepad, focus changes) frame by frame into
// an input timeline that --input-script replays: positions in pixels, mouse motion as SDL gave
// it, the seed, and the fixed frame time or every frame's time. Replaying it with the same
// launch options (written into it as "command_line") repeats the run frame for frame.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::input {

struct input_event;

class input_recorder {
 public:
  // Listens to the input state from now on; one recorder at a time.
  input_recorder(std::filesystem::path file, std::uint64_t seed, double fixed_frame_time,
                 std::vector<std::string> command_line);
  ~input_recorder();
  input_recorder(const input_recorder&) = delete;
  input_recorder& operator=(const input_recorder&) = delete;

  // Before the frame's input is fed: the frame's number and the time it advances by.
  void begin_frame(std::uint64_t frame, double dt);
  // Writes the timeline so far, ending with a quit at the last frame begun. Also happens every
  // few hundred frames, so that a run that dies keeps nearly all of its inputs. The file is
  // written once and then appended to: each write adds what came since and a new ending.
  bool write(std::string* why = nullptr) const;
  std::size_t event_count() const;

  struct state;

 private:
  std::unique_ptr<state> m;
};

}  // namespace engine::input
