/*
 * Keeps the journal that recorders write as "label.hook" and filters it by label or by hook.
 */
#include "recorder.hpp"

#include "platform/scene/registry.hpp"

namespace test {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

std::vector<std::string> calls_of(const std::string& label) {
  std::vector<std::string> out;
  for (auto& e : journal())
    if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
  return out;
}

// The dot before the hook must match too: "update" finds "a.update" but not "a.fixed_update".
std::vector<std::string> only(const std::string& hook) {
  std::vector<std::string> out;
  for (auto& e : journal())
    if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0 &&
        e[e.size() - hook.size() - 1] == '.')
      out.push_back(e);
  return out;
}

namespace {
// Built during static initialization, so scene documents can name the type and set both fields.
const engine::registration<recorder> reg("test_recorder", [](auto& f) {
  f.field("m_label", &recorder::m_label);
  f.field("m_target", &recorder::m_target);
});
}

}  // namespace test
