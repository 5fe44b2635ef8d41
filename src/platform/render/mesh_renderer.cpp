#include "platform/render/mesh_renderer.hpp"

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/render/render_list.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

void mesh_renderer::set_shared_mesh(std::shared_ptr<engine::mesh> m) {
  m_mesh = std::move(m);
  m_own_mesh = false;
}

engine::mesh* mesh_renderer::mesh() {
  if (!m_own_mesh) {
    m_mesh = m_mesh ? std::make_shared<engine::mesh>(*m_mesh) : std::make_shared<engine::mesh>();
    m_mesh->mark_dynamic();
    m_own_mesh = true;
  }
  return m_mesh.get();
}

engine::bounds mesh_renderer::bounds() const {
  if (!m_mesh) return engine::bounds(transform().position(), vec3(0.0f));
  return m_mesh->bounds().transformed(transform().local_to_world());
}

void mesh_renderer::collect(render_list& list, const camera_view&) {
  if (!m_mesh || m_mesh->vertex_count() == 0) return;
  const mat4 model = transform().local_to_world();
  list.add(*m_mesh, model, m_material ? m_material : material::default_material(), m_mesh->bounds().transformed(model), this);
}

namespace {
const registration<mesh_renderer> k_mesh_renderer("mesh_renderer", [](auto& f) {
  f.field("m_mesh", &mesh_renderer::m_mesh);
  f.field("mesh", &mesh_renderer::m_mesh);
  f.field("m_material", &mesh_renderer::m_material);
  f.field("material", &mesh_renderer::m_material);
});
}  // namespace

}  // namespace engine
