#pragma once
#include <stdexcept>
#include <string>

#include "platform/core/readable.hpp"

namespace engine {

// A fault in the game's data (a scene, a template, an asset): names the file, the object and
// the member. The main loop reports it on one line and exits non-zero. Whatever the data put
// into the message, it stays one readable line.
class data_error : public std::runtime_error {
 public:
  explicit data_error(const std::string& what) : std::runtime_error(readable(what, c_readable_message)) {}
};

}  // namespace engine
