/*
 * Keeps registrations in a multimap and hands out pointers to its entries, which later additions
 * leave valid.
 */
#include "platform/ui/method_registry.hpp"

namespace engine::ui {

method_registry& method_registry::instance() {
  static method_registry r;
  return r;
}

void method_registry::add(registered_method m) {
  // A copy, because moving m.name into the key would leave the stored record nameless.
  std::string name = m.name;
  m_methods.emplace(std::move(name), std::move(m));
}

std::vector<const registered_method*> method_registry::find(const std::string& name) const {
  std::vector<const registered_method*> out;
  auto [lo, hi] = m_methods.equal_range(name);
  for (auto it = lo; it != hi; ++it) out.push_back(&it->second);
  return out;
}

}  // namespace engine::ui
