/*
 * Turns JSON text into a tree, or into a fault with a line, a column and a reason. Both try
 * functions go through one template, which scans the nesting first and only then lets the library
 * parse, so over-deep text never becomes a tree. parse_json wraps the plain variant and throws the
 * fault as a data error. Nothing is kept between calls.
 */
#include "platform/io/json_text.hpp"

#include "platform/core/readable.hpp"
#include "platform/scene/data_error.hpp"

namespace engine::io {
namespace {

// Line and column (both from 1, the column in bytes) of the byte at `offset`.
json_fault at_offset(std::string_view text, std::size_t offset) {
  json_fault f;
  f.line = 1;
  std::size_t line_start = 0;
  offset = std::min(offset, text.size());
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++f.line;
      line_start = i + 1;
    }
  f.column = static_cast<int>(offset - line_start) + 1;
  return f;
}

// The library's reason without its own prefix and position: "syntax error while parsing value
// - invalid literal; last read: 'tru x'".
std::string reason_of(const nlohmann::json::parse_error& e) {
  std::string what = e.what();
  // The search starts at "parse error" with a space, past the bracketed exception id. If either
  // search finds nothing, the whole message is kept.
  const std::size_t colon = what.find(": ", what.find("parse error"));
  if (colon != std::string::npos) what = what.substr(colon + 2);
  return "not valid JSON: " + readable(what, 160);
}

template <class J> std::optional<J> parse_as(std::string_view text, json_fault* fault, int max_depth) {
  // This must come before the parse, which would otherwise build the deep tree. A null fault is
  // allowed: the result is then just nullopt.
  if (auto f = nesting_fault(text, max_depth)) {
    if (fault) *fault = *f;
    return std::nullopt;
  }
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    if (fault) {
      // The library counts the byte it stopped at from 1.
      *fault = at_offset(text, e.byte > 0 ? e.byte - 1 : 0);
      fault->reason = reason_of(e);
    }
  } catch (const nlohmann::json::exception& e) {
    // These exceptions give no byte position, so the fault points to the end of the text.
    if (fault) {
      *fault = at_offset(text, text.size());
      fault->reason = std::string("not valid JSON: ") + readable(e.what(), 160);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string json_fault::describe(const std::string& file) const {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason;
}

std::string json_fault::brief() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

std::optional<json_fault> nesting_fault(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      // An escaped character never ends the string, so the brackets after \" still count as text.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With max_depth 2, "[[[" fails at the third bracket, column 3. Surplus closing brackets
      // leave the depth at 0 and are left for the parser to refuse.
      if (++depth > max_depth) {
        json_fault f = at_offset(text, i);
        f.reason = "nested more than " + std::to_string(max_depth) + " levels deep";
        return f;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

std::optional<nlohmann::json> try_parse_json(std::string_view text, json_fault* fault, int max_depth) {
  return parse_as<nlohmann::json>(text, fault, max_depth);
}

std::optional<nlohmann::ordered_json> try_parse_ordered_json(std::string_view text, json_fault* fault, int max_depth) {
  return parse_as<nlohmann::ordered_json>(text, fault, max_depth);
}

nlohmann::json parse_json(std::string_view text, const std::string& file, int max_depth) {
  json_fault f;
  auto j = try_parse_json(text, &f, max_depth);
  if (!j) throw data_error(f.describe(file));
  return std::move(*j);
}

}  // namespace engine::io
