/*
 * Keeps the list of enabled lights, which all_lights() exposes, and registers the scene fields.
 * Lights join in on_enable and leave in on_disable or the destructor, so the list holds no
 * destroyed light.
 */
#include "platform/render/light.hpp"

#include <algorithm>

#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"

namespace engine {
namespace {
std::vector<light*>& live_lights() {
  static std::vector<light*> r;
  return r;
}
}  // namespace

void light::on_enable() {
  auto& r = live_lights();
  // Enabling a light that is already listed must not add it again, or it would appear twice in
  // all_lights().
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void light::on_disable() { std::erase(live_lights(), this); }
light::~light() { std::erase(live_lights(), this); }
const std::vector<light*>& light::all_lights() { return live_lights(); }

namespace {
const registration<light> k_light("light", [](auto& f) {
  f.field("m_type", &light::m_type);
  f.field("m_color", &light::m_color);
  f.field("m_intensity", &light::m_intensity);
  f.field("m_range", &light::m_range);
  f.field("m_spot_angle", &light::m_spot_angle);
});
}  // namespace

}  // namespace engine
