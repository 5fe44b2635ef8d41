/*
 * Converts between numbers and text with from_chars and to_chars where the library has them for
 * floating point, and with the C functions elsewhere. Either parser leaves the caller's value
 * untouched when it returns false.
 */
#include "platform/core/number_text.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
template <class T> bool parse(std::string_view text, T& out) {
  T v{};
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Stopping early is a failure too: "1.5x" parses as 1.5 but leaves r.ptr at the x.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  out = v;
  return true;
}
#else
// The browser's C++ library reads no floating-point text with from_chars: strtod does, once
// the forms it reads beyond from_chars's (spaces, "+", hexadecimal) are refused. Its locale is
// always "C" there.
template <class T> bool parse(std::string_view text, T& out) {
  if (text.empty() || text.size() > 400) return false;
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '+' || c == 'x' || c == 'X')
      return false;
  // strtod needs a terminated string, which a view doesn't promise.
  const std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on a range error but doesn't clear it on success.
  errno = 0;
  const double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  out = static_cast<T>(v);
  return true;
}
#endif

}  // namespace

bool parse_float(std::string_view text, float& out) { return parse(text, out); }
bool parse_double(std::string_view text, double& out) { return parse(text, out); }

std::string shortest_text(float v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
#else
  char buf[32];
  // Nine significant digits identify any finite float, so the loop ends with an exact text at the
  // latest there: 0.25 fails with one digit and stops at two.
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
#endif
}

}  // namespace engine
