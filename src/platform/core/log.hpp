#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

// The debug log: one line per call, on standard error unless captured.
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

// Tests capture the lines they expect; returns the previous sink.
using sink = std::function<void(std::string_view level, std::string_view line)>;
sink set_sink(sink s);

// Records every line while alive, for tests.
class capture {
 public:
  capture();
  ~capture();
  capture(const capture&) = delete;
  capture& operator=(const capture&) = delete;
  const std::string& text() const { return m_text; }
  bool contains(std::string_view s) const { return m_text.find(s) != std::string::npos; }

 private:
  std::string m_text;
  sink m_previous;
};

}  // namespace engine::log
