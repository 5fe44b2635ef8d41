/*
 * Keeps test sounds in a temporary folder that is a resource root only while the object lives.
 */
#include "sound_folder.hpp"

#include <unistd.h>

#include "platform/io/resources.hpp"
#include "wav_writer.hpp"

namespace fs = std::filesystem;

namespace test {

std::string sound_folder::unique(const std::string& stem) {
  static int n = 0;
  // The process id separates parallel runs, the counter separates names within one.
  return stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(n++);
}

sound_folder::sound_folder() {
  m_root = fs::temp_directory_path() / unique("pellimor_audio_assets");
  fs::create_directories(m_root / "sounds");
  m_saved_roots = engine::resources::roots();
  engine::resources::add_root_front(m_root);
}

sound_folder::~sound_folder() {
  // Restores the roots before their folder goes. The error code keeps remove_all from throwing in
  // a destructor.
  engine::resources::set_roots(m_saved_roots);
  std::error_code ec;
  fs::remove_all(m_root, ec);
}

std::string sound_folder::tone(const std::string& name, float frequency, float seconds, int channels, int bits,
                               int rate) {
  write_wav(file(name), sine(frequency, seconds, channels, rate), channels, rate, bits);
  return "sounds/" + name;
}

}  // namespace test
