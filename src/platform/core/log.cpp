/*
 * Turns each log call into one line and hands it to a single current destination: the sink if one
 * is set, otherwise standard error. A sink gets the level and the text untouched, while the path
 * to standard error drops tags, escapes control characters and shortens long text. capture borrows
 * the same slot and puts the old sink back when it ends, so nested captures must end in reverse
 * order.
 */
#include "platform/core/log.hpp"

#include <unistd.h>

#include <cstdio>

#include "platform/core/readable.hpp"

namespace engine::log {
namespace {
constexpr std::size_t c_log_line = 2000;

sink& current() {
  static sink s;
  return s;
}

// Rich-text tags some callers wrap their words in: <color=#..>, <size=..>, <b>, <i> and their ends.
bool is_tag(std::string_view s, std::size_t at, std::size_t& length) {
  // A closing slash is skipped, so both ends of a pair match: a closing b tag gives length 4. A
  // word in brackets that merely starts with b fails the check for '>' and stays as text.
  for (std::string_view name : {"color", "size", "b", "i"}) {
    std::size_t k = at + 1;
    if (k < s.size() && s[k] == '/') ++k;
    if (s.substr(k, name.size()) != name) continue;
    k += name.size();
    if (k < s.size() && s[k] == '=') k = s.find('>', k);
    if (k == std::string_view::npos || k >= s.size() || s[k] != '>') continue;
    length = k + 1 - at;
    return true;
  }
  return false;
}

void emit(std::string_view level, std::string_view line) {
  if (current()) {
    current()(level, line);
    return;
  }
  // Asked once, at the first line written here, and kept for the whole run.
  static const bool tty = ::isatty(STDERR_FILENO) == 1;
  const std::string out = format(level, line, tty);
  std::fwrite(out.data(), 1, out.size(), stderr);
}
}  // namespace

std::string plain(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    std::size_t n = 0;
    if (line[i] == '<' && is_tag(line, i, n)) {
      i += n;
      continue;
    }
    // One event, one line.
    out += line[i] == '\n' || line[i] == '\r' ? ' ' : line[i];
    ++i;
  }
  return out;
}

std::string format(std::string_view level, std::string_view line, bool colour) {
  const char* tint = level == "error" ? "\033[31m" : level == "warning" ? "\033[33m" : "\033[2m";
  std::string out;
  if (colour) out += tint;
  out.append("[").append(level).append("]");
  if (colour) out += "\033[0m";
  // A value from a file can be megabytes long or hold control characters: still one line.
  out.append(" ").append(readable(plain(line), c_log_line)).append("\n");
  return out;
}

void info(std::string_view line) { emit("info", line); }
void warning(std::string_view line) { emit("warning", line); }
void error(std::string_view line) { emit("error", line); }

sink set_sink(sink s) {
  // An empty sink makes emit write to standard error again.
  sink old = std::move(current());
  current() = std::move(s);
  return old;
}

capture::capture() {
  m_previous = set_sink([this](std::string_view level, std::string_view line) {
    m_text.append(level).append(": ").append(line).append("\n");
  });
}
capture::~capture() { set_sink(std::move(m_previous)); }

}  // namespace engine::log
