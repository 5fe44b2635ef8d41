/*
 * Turns the progress record into indented JSON text and back. Reading is lenient: only text that
 * is not a JSON object fails, while a member that is missing or malformed leaves that field at its
 * default.
 */
#include "frame/p_file.hpp"

#include <nlohmann/json.hpp>

#include "platform/io/json_int.hpp"
#include "platform/io/json_text.hpp"

namespace pellimor {
namespace {

using nlohmann::ordered_json;

// Collects into a local list first, so one bad element leaves out untouched.
bool as_int_list(const ordered_json& j, std::vector<int>& out) {
  if (!j.is_array()) return false;
  std::vector<int> values;
  values.reserve(j.size());
  for (const auto& e : j) {
    int v = 0;
    if (!engine::io::json_int(e, v)) return false;
    values.push_back(v);
  }
  out = std::move(values);
  return true;
}

template <std::size_t N> void read_fixed(const ordered_json& doc, const char* name, std::array<int, N>& out) {
  auto it = doc.find(name);
  if (it == doc.end()) return;
  std::vector<int> values;
  // A short list changes nothing rather than filling part of the array; values beyond N are
  // ignored.
  if (!as_int_list(*it, values) || values.size() < N) return;
  for (std::size_t i = 0; i < N; ++i) out[i] = values[i];
}

}  // namespace

std::string p_file::to_json_text() const {
  ordered_json doc;
  doc["seq"] = seq;
  doc["prog0"] = prog0;
  doc["prog1"] = prog1;
  doc["prog2"] = prog2;
  doc["prog3"] = prog3;
  doc["prog4"] = prog4;
  doc["wh"] = wh;
  doc["sa"] = sa;
  return doc.dump(4) + "\n";
}

std::optional<p_file> p_file::from_json_text(std::string_view text, std::string* why) {
  engine::io::json_fault fault;
  auto parsed = engine::io::try_parse_ordered_json(text, &fault);
  if (!parsed || !parsed->is_object()) {
    // When parsing succeeded but gave no object, the fault is empty, so the reason is given here.
    if (why) *why = parsed ? "not a JSON object" : fault.brief();
    return std::nullopt;
  }
  const ordered_json& doc = *parsed;
  p_file f;
  if (auto it = doc.find("seq"); it != doc.end()) {
    int v = 0;
    if (engine::io::json_int(*it, v)) f.seq = v;
  }
  read_fixed(doc, "prog0", f.prog0);
  read_fixed(doc, "prog1", f.prog1);
  read_fixed(doc, "prog2", f.prog2);
  read_fixed(doc, "prog3", f.prog3);
  read_fixed(doc, "prog4", f.prog4);
  read_fixed(doc, "wh", f.wh);
  // This list may have any length, and a failed read can be ignored because it leaves the default.
  if (auto it = doc.find("sa"); it != doc.end()) as_int_list(*it, f.sa);
  return f;
}

}  // namespace pellimor
