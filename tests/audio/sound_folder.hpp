#pragma once
// A temporary asset folder with a "sounds" subfolder, searched before the game's assets.
#include <filesystem>
#include <string>
#include <vector>

namespace test {

class sound_folder {
 public:
  sound_folder();
  ~sound_folder();
  sound_folder(const sound_folder&) = delete;
  sound_folder& operator=(const sound_folder&) = delete;

  // Writes sounds/<name>.wav with a sine tone; returns the resource path "sounds/<name>".
  std::string tone(const std::string& name, float frequency, float seconds, int channels = 1, int bits = 16,
                   int rate = 44100);
  std::filesystem::path file(const std::string& name) const { return m_root / "sounds" / (name + ".wav"); }
  // A name no other test of this run uses (clips are cached for the run).
  static std::string unique(const std::string& stem);

 private:
  std::filesystem::path m_root;
  std::vector<std::filesystem::path> m_saved_roots;
};

}  // namespace test
