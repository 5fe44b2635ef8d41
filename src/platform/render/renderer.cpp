/*
 * Tracks the enabled renderers in one list, each at most once, and swaps a shared material for a
 * private copy on demand.
 */
#include "platform/render/renderer.hpp"

#include <algorithm>

#include "platform/render/material.hpp"

namespace engine {
namespace {
std::vector<renderer*>& live_renderers() {
  static std::vector<renderer*> r;
  return r;
}
}  // namespace

renderer::~renderer() { std::erase(live_renderers(), this); }

void renderer::set_shared_material(engine::material* m) {
  m_material = m;
  m_instance.reset();
}

engine::material* renderer::material() {
  if (!m_instance) {
    m_instance = m_material ? std::make_unique<engine::material>(*m_material) : std::make_unique<engine::material>();
    // From here shared_material() returns the copy too. It lives until set_shared_material() or
    // the destructor frees it.
    m_material = m_instance.get();
  }
  return m_instance.get();
}

void renderer::on_enable() {
  auto& r = live_renderers();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void renderer::on_disable() { std::erase(live_renderers(), this); }

const std::vector<renderer*>& renderer::all_renderers() { return live_renderers(); }

}  // namespace engine
