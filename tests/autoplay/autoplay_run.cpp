/*
 * Prepares a private data folder, runs the game binary in a shell until it ends, and reads its log
 * and progress record back into a result. Both public ways of playing differ only in the record
 * they leave in the folder and the options they pass on to the common launch. The result holds
 * copies, so it outlives the folder, which goes with the run object.
 */
#include "autoplay/autoplay_run.hpp"

#include <cstdlib>
#include <fstream>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

namespace autoplay_run {

namespace fs = std::filesystem;

run::run(const std::string& name)
    : m_dir(fs::temp_directory_path() / ("pellimor_autoplay_" + name + "_" + std::to_string(::getpid()))) {
  fs::remove_all(m_dir);
  fs::create_directories(m_dir);
}

run::~run() { fs::remove_all(m_dir); }

result run::play_from(int position, const std::string& quit_on, int frames, const std::string& options) const {
  // The stream is a temporary that closes at the end of this statement, so the record is complete
  // on disk before the game starts.
  std::ofstream(m_dir / "pdata.colon") << R"({"seq": )" << position << R"(, "prog0": [0, 0], "prog1": [0, 0],
    "prog2": [0, 0], "prog3": [0, 0], "prog4": [0, 0], "wh": [1, 1, 1, 1, 1], "sa": []})";
  return launch("--scene level_base_scene " + options, quit_on, frames);
}

result run::play_new_game(const std::string& quit_on, int frames) const {
  fs::remove(m_dir / "pdata.colon");
  return launch("", quit_on, frames);
}

result run::launch(const std::string& options, const std::string& quit_on, int frames) const {
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                          PELLIMOR_BINARY + " --no-render " + options + " --autoplay" +
                          " --fixed-frame-time 0.033 --seed 7 --no-ads --quit-on-scene " + quit_on +
                          " --frames " + std::to_string(frames) + " --data-dir " + m_dir.string() + " > " +
                          (m_dir / "log.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  result r;
  // A status that is not a normal exit leaves exit_code at -1.
  if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  std::ifstream log_in(m_dir / "log.txt");
  r.log.assign(std::istreambuf_iterator<char>(log_in), {});
  // The closing newline is part of the pattern, so a line cut off mid-write is not counted as a
  // finished step.
  const std::regex line(R"(autoplay: step (\S+): (\d+) frames, ([0-9.]+) s \(against the wall ([0-9.]+) s\)\n)");
  for (std::sregex_iterator it(r.log.begin(), r.log.end(), line), end; it != end; ++it)
    r.steps.push_back({(*it)[1].str(), std::stol((*it)[2].str()), std::stod((*it)[3].str()), std::stod((*it)[4].str())});
  std::ifstream in(m_dir / "pdata.colon");
  // With exceptions off, a missing or malformed record gives a discarded value instead of
  // throwing, and the tests check for that.
  r.progress = nlohmann::json::parse(in, nullptr, false);
  return r;
}

}  // namespace autoplay_run
