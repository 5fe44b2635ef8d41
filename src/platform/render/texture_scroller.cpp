/*
 * Shifts a texture's offset in step with the clock, from the offset the material had at start;
 * without a renderer it does nothing.
 */
#include "platform/render/texture_scroller.hpp"

#include "platform/core/time.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

void texture_scroller::start() {
  m_id = shader::property_to_id(m_property);
  if (auto* r = get_component<renderer>()) m_start = r->material()->get_texture_offset(m_id);
}

void texture_scroller::update() {
  auto* r = get_component<renderer>();
  if (!r) return;
  // Worked out from the time, not added up per frame: speed 0.3 at time 10 gives start + 3.
  r->material()->set_texture_offset(m_id, m_start + m_speed * time::now());
}

namespace {
const registration<texture_scroller> k_texture_scroller("texture_scroller", [](auto& f) {
  f.field("m_property", &texture_scroller::m_property);
  f.field("m_speed", &texture_scroller::m_speed);
});
}  // namespace

}  // namespace engine
