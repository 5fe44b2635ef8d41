#pragma once
// Runs of the real game under the autopilot for the end-to-end tests: headless, without drawing,
// at a fixed frame time and seed, from a progress record written into a data folder of its own.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace autoplay_run {

struct step_timing {
  std::string scene;
  long frames;
  double seconds;
  double wall_seconds;  // held still against the wall with a movement key down
};

struct result {
  int exit_code = -1;  // -1 when the game did not exit by itself
  std::string log;
  std::vector<step_timing> steps;  // "autoplay: step <scene>: <frames> frames, <s> s (against the wall <w> s)", in order
  nlohmann::json progress;         // the progress record as the run left it (discarded if unreadable)
};

// A data folder for one run, removed with it.
class run {
 public:
  explicit run(const std::string& name);
  ~run();
  // Starts at level_base_scene at this position of the level sequence and plays until the
  // scene `quit_on` loads or `frames` have passed; `options` are further launch options.
  result play_from(int position, const std::string& quit_on, int frames, const std::string& options = "") const;
  // A new game: from the game's first scene with an empty data folder.
  result play_new_game(const std::string& quit_on, int frames) const;

 private:
  result launch(const std::string& options, const std::string& quit_on, int frames) const;
  std::filesystem::path m_dir;
};

}  // namespace autoplay_run
