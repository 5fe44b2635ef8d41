/*
 * Makes text printable in one pass: plain ASCII and valid UTF-8 are copied, other bytes become
 * escapes. Text over the limit keeps about two thirds of the limit from its start and one third
 * from its end, both cuts moved back to character boundaries first. The limit counts input bytes,
 * so escapes and the marker can make the result longer.
 */
#include "platform/core/readable.hpp"

#include <cstdio>

namespace engine {
namespace {

// The length of the valid UTF-8 sequence at s[i], or 0.
std::size_t utf8_length(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  unsigned min = 0;
  if (b >= 0xC2 && b <= 0xDF) n = 2, min = 0x80;
  else if (b >= 0xE0 && b <= 0xEF) n = 3, min = 0x800;
  else if (b >= 0xF0 && b <= 0xF4) n = 4, min = 0x10000;
  else return 0;
  if (i + n > s.size()) return 0;
  // The mask keeps the lead byte's payload: for C3 A9, 0xC3 gives 3, and the next byte makes it
  // 0xE9.
  unsigned cp = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Refuses overlong forms, such as E0 80 80 for zero, as well as surrogates and values past the
  // Unicode range.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Appends s[from, to) escaped; `to` is moved back to a character boundary first.
void append_escaped(std::string& out, std::string_view s, std::size_t from, std::size_t to) {
  // A sequence that starts before `to` is copied whole even if it ends after it, so the caller
  // must pass boundaries.
  for (std::size_t i = from; i < to;) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if (const std::size_t n = b >= 0x80 ? utf8_length(s, i) : 0; n > 0) {
      out.append(s.substr(i, n));
      i += n;
      continue;
    }
    switch (b) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case 0: out += "\\0"; break;
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(b));
        out += hex;
      }
    }
    ++i;
  }
}

// The nearest character boundary at or before i.
std::size_t boundary_before(std::string_view s, std::size_t i) {
  std::size_t k = i;
  // A character has at most three continuation bytes, so a long run of broken ones moves the cut
  // by three at most.
  for (int steps = 0; k > 0 && steps < 3 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; ++steps) --k;
  return k;
}

// Units change at ten, to keep two digits or more: 10239 stays in bytes, 10240 becomes "10 KB".
std::string byte_count(std::size_t n) {
  char buf[32];
  if (n >= 10u << 20)
    std::snprintf(buf, sizeof buf, "%.0f MB", static_cast<double>(n) / (1 << 20));
  else if (n >= 10u << 10)
    std::snprintf(buf, sizeof buf, "%.0f KB", static_cast<double>(n) / (1 << 10));
  else
    std::snprintf(buf, sizeof buf, "%zu bytes", n);
  return buf;
}

}  // namespace

std::string readable(std::string_view text, std::size_t max_bytes) {
  std::string out;
  if (text.size() <= max_bytes) {
    append_escaped(out, text, 0, text.size());
    return out;
  }
  // The start tells what it is, the end often where it is going.
  const std::size_t head = boundary_before(text, max_bytes * 2 / 3);
  // With a limit of 2000 and 3000 ASCII bytes, head is 1333 and tail 2334, so 1001 bytes are left
  // out.
  const std::size_t tail = boundary_before(text, text.size() - max_bytes / 3);
  append_escaped(out, text, 0, head);
  out += "…[" + byte_count(tail - head) + " left out]…";
  append_escaped(out, text, tail, text.size());
  return out;
}

}  // namespace engine
