#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

// The debug log: one plain-text line per call on standard error unless captured, its level
// coloured only when standard error is a terminal; rich-text tags are left out.
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

// The line as written to standard error: "[level] text\n", markup and line breaks removed.
std::string format(std::string_view level, std::string_view line, bool colour);
std::string plain(std::string_view line);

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
