#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault in the game's data (a scene, a template, an asset): names the file, the object and
// the member. The main loop reports it on one line and exits non-zero.
class data_error : public std::runtime_error {
 public:
  explicit data_error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
