/*
 * Keeps a list of the enabled lights: enabling adds one, disabling or destroying removes it.
 * Readers get the live list by reference, so switching lights while looping over it invalidates
 * the loop.
 */
#include "platform/render/light.hpp"

#include <algorithm>

#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"

namespace engine {
namespace {
std::vector<light*>& registry() {
  static std::vector<light*> r;
  return r;
}
}  // namespace

void light::on_enable() {
  auto& r = registry();
  // Enabling twice must not list a light twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void light::on_disable() { std::erase(registry(), this); }
// Covers a light destroyed without being disabled, which would leave a dangling pointer.
light::~light() { std::erase(registry(), this); }
const std::vector<light*>& light::all_lights() { return registry(); }

namespace {
const registration<light> reg("light", [](auto& f) {
  f.field("m_type", &light::m_type);
  f.field("m_color", &light::m_color);
  f.field("m_intensity", &light::m_intensity);
  f.field("m_range", &light::m_range);
  f.field("m_spot_angle", &light::m_spot_angle);
});
}  // namespace

}  // namespace engine
