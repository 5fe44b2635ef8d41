/*
 * Hands a mesh to the render list at its object's transform, in one piece or as the parts the
 * camera sees. The mesh may be shared until mesh() is first called, which swaps in a private copy;
 * m_own_mesh records which kind is held, and set_shared_mesh() resets it.
 */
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
    // Later calls return this same copy. Without a mesh, an empty one is started.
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

void mesh_renderer::collect(render_list& list, const camera_view& view) {
  if (!m_mesh || m_mesh->vertex_count() == 0) return;
  const mat4 model = transform().local_to_world();
  engine::material* mat = m_material ? m_material : engine::material::default_material();
  const auto& parts = m_mesh->parts();
  const engine::bounds whole = m_mesh->bounds().transformed(model);
  if (parts.empty()) {
    list.add(*m_mesh, model, mat, whole, this);
    return;
  }
  // The parts in view, each run of neighbours in the index list drawn as one. Every run is
  // placed, sorted and lit as the whole mesh, so that what is drawn looks as it did in one piece.
  bool open = false;
  std::uint32_t first = 0, end = 0;
  auto flush = [&] {
    if (open) list.add(*m_mesh, model, mat, whole, this, static_cast<int>(end - first), static_cast<int>(first));
    open = false;
  };
  engine::mesh_part_source* source = m_mesh->part_source();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& p = parts[i];
    const engine::bounds b = p.bounds.transformed(model);
    // A part is tested as a sphere with the length of its extents as radius: (3, 4, 0) gives 5.
    if (!view.sees(b.center, glm::length(b.extents))) {
      flush();
      continue;
    }
    if (source) source->prepare_part(i);
    // Parts covering indices 0-30 and 30-60 become one draw of 60; a next part starting at 90, or
    // a hidden one between, ends the run.
    if (open && p.first_index == end) {
      end += p.index_count;
    } else {
      flush();
      open = true;
      first = p.first_index;
      end = p.first_index + p.index_count;
    }
  }
  // The last run has no later part to close it.
  flush();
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
