/*
 * Keeps the enabled settings in a list whose last entry is in force, so disabling that one brings
 * back the one enabled before it.
 */
#include "platform/render/render_settings.hpp"

#include <algorithm>
#include <vector>

#include "platform/scene/registry.hpp"

namespace engine {
namespace {
std::vector<render_settings*>& stack() {
  static std::vector<render_settings*> s;
  return s;
}
}  // namespace

void render_settings::on_enable() {
  // Erasing first keeps a single entry per component and moves one that is enabled again to the
  // end, where active() looks.
  std::erase(stack(), this);
  stack().push_back(this);
}
void render_settings::on_disable() { std::erase(stack(), this); }
render_settings::~render_settings() { std::erase(stack(), this); }

const render_settings& render_settings::active() {
  static const render_settings defaults;
  return stack().empty() ? defaults : *stack().back();
}

namespace {
const registration<render_settings> k_render_settings("render_settings", [](auto& f) {
  f.field("m_ambient", &render_settings::m_ambient);
  f.field("m_fog", &render_settings::m_fog);
  f.field("m_fog_color", &render_settings::m_fog_color);
  f.field("m_fog_start", &render_settings::m_fog_start);
  f.field("m_fog_end", &render_settings::m_fog_end);
});
}  // namespace

}  // namespace engine
