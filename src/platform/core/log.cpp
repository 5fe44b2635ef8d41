/*
 * Passes each line to the installed sink, or to stderr when there is none; capture swaps in its
 * own sink for its lifetime.
 */
#include "platform/core/log.hpp"

#include <cstdio>

namespace engine::log {
namespace {
sink& current() {
  // Created on first use, so logging works during static initialization too.
  static sink s;
  return s;
}
void emit(std::string_view level, std::string_view line) {
  if (current()) {
    current()(level, line);
    return;
  }
  // Views need not end in a null character, so their lengths are passed along.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(level.size()), level.data(),
               static_cast<int>(line.size()), line.data());
}
}  // namespace

void info(std::string_view line) { emit("info", line); }
void warning(std::string_view line) { emit("warning", line); }
void error(std::string_view line) { emit("error", line); }

sink set_sink(sink s) {
  sink old = std::move(current());
  current() = std::move(s);
  return old;
}

capture::capture() {
  m_previous = set_sink([this](std::string_view level, std::string_view line) {
    m_text.append(level).append(": ").append(line).append("\n");
  });
}
// Puts back the sink found at construction, so nested captures must end in reverse order.
capture::~capture() { set_sink(std::move(m_previous)); }

}  // namespace engine::log
