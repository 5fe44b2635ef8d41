/*
 * Parses the plain-text form of a camera script into camera moves. The text is cut at line feeds
 * into views, taken eleven at a time, and each content line passes through value_of and then a
 * number reader. The line readers name the offending line when they throw, and the outer function
 * catches that to add the asset and the move. Views point into the caller's text, but the returned
 * moves hold only numbers.
 */
#include "story/cinematic_line_form.hpp"

#include <charconv>
#include <system_error>

#include "platform/core/number_text.hpp"
#include "platform/scene/data_error.hpp"

namespace pellimor {
namespace {

// Carriage returns count as white space, so lines ending in CR LF give the same values.
std::string_view trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view value_of(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) throw engine::data_error("line \"" + std::string(line) + "\" has no \"name:\"");
  std::string_view rest = line.substr(colon + 1);
  // A second colon ends the value: "fov_a: 60 : wide" gives "60".
  const auto next = rest.find(':');
  if (next != std::string_view::npos) rest = rest.substr(0, next);
  return trim(rest);
}

// Unlike the JSON form, which ignores surplus numbers, the count must match exactly.
std::vector<float> numbers(std::string_view value, std::size_t count, std::string_view line) {
  std::vector<float> out;
  while (true) {
    const auto comma = value.find(',');
    // Without a further comma, substr takes the whole rest, so the last number is stored before
    // the loop ends.
    out.push_back(cinematic_line_form::string_to_float(value.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  if (out.size() != count)
    throw engine::data_error("line \"" + std::string(line) + "\" needs " + std::to_string(count) + " numbers");
  return out;
}

}  // namespace

float cinematic_line_form::string_to_float(std::string_view s) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0.0f;
  if (!engine::parse_float(s, v))
    throw engine::data_error("\"" + std::string(s) + "\" is not a number");
  return v;
}

int cinematic_line_form::line_to_int(std::string_view _line) {
  std::string_view v = value_of(_line);
  // std::from_chars accepts a minus sign but no plus sign.
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  int out = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The end check refuses leftovers: "3.5" stops at the point and throws instead of giving 3. A
  // value too large for int is reported through ec.
  if (v.empty() || ec != std::errc() || end != v.data() + v.size())
    throw engine::data_error("line \"" + std::string(_line) + "\" does not hold an integer");
  return out;
}

float cinematic_line_form::line_to_float(std::string_view _line) {
  try {
    return string_to_float(value_of(_line));
  } catch (const engine::data_error&) {
    // string_to_float names only the value, so its error is replaced by one quoting the whole
    // line.
    throw engine::data_error("line \"" + std::string(_line) + "\" does not hold a number");
  }
}

engine::vec3 cinematic_line_form::line_to_vector3(std::string_view _line) {
  const auto n = numbers(value_of(_line), 3, _line);
  return {n[0], n[1], n[2]};
}

engine::quat cinematic_line_form::line_to_quaternion(std::string_view _line) {
  const auto n = numbers(value_of(_line), 4, _line);
  return engine::quat(n[3], n[0], n[1], n[2]);
}

std::vector<camera_move_data> cinematic_line_form::cinematic_file_data_to_camera_move_data(std::string_view _a,
                                                                                          const std::string& asset) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (true) {
    const auto lf = _a.find('\n', from);
    lines.push_back(_a.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from));
    if (lf == std::string_view::npos) break;
    from = lf + 1;
  }
  // A final line feed leaves one empty line behind.
  if (lines.size() % c_lines_per_move == 1 && trim(lines.back()).empty()) lines.pop_back();
  // Two moves with a final line feed split into 23 lines; 23 % 11 is 1 and the last is blank, so
  // 22 remain. An empty text ends up with 0 lines and gives no moves.
  if (lines.size() % c_lines_per_move != 0)
    throw engine::data_error(asset + ": " + std::to_string(lines.size()) + " lines; a camera script has 11 per move");

  std::vector<camera_move_data> out;
  for (std::size_t b = 0; b + c_lines_per_move <= lines.size(); b += c_lines_per_move) {
    try {
      camera_move_data m;
      // lines[b] is the free label and is skipped. The rest are read by position and their names
      // are not compared, so reordering lines in a script changes their meaning.
      m.dialogue_index = line_to_int(lines[b + 1]);
      m.position_a = line_to_vector3(lines[b + 2]);
      m.rotation_a = line_to_quaternion(lines[b + 3]);
      m.fov_a = line_to_float(lines[b + 4]);
      m.position_b = line_to_vector3(lines[b + 5]);
      m.rotation_b = line_to_quaternion(lines[b + 6]);
      m.fov_b = line_to_float(lines[b + 7]);
      m.duration = line_to_float(lines[b + 8]);
      m.doctor_anim = line_to_int(lines[b + 9]);
      m.patient_anim = line_to_int(lines[b + 10]);
      out.push_back(m);
    } catch (const engine::data_error& e) {
      // Moves count from 0: a group starting at b = 22 is move 2.
      throw engine::data_error(asset + ": move " + std::to_string(b / c_lines_per_move) + ": " + e.what());
    }
  }
  return out;
}

}  // namespace pellimor
