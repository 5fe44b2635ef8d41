#pragma once
// Draws a mesh with a material at its object's transform.
//
// Scene: {"type": "mesh_renderer",
//         "m_mesh": {"generator": "sphere", "radius": 0.5, ...}   (see mesh_generator.hpp;
//                   or a resource path to a JSON file holding such a description),
//         "m_material": "materials/lit" or {inline material}}
// ("mesh" and "material" are accepted for the two fields too.)
#include <memory>

#include "platform/render/renderer.hpp"

namespace engine {

class mesh;

class mesh_renderer : public renderer {
 public:
  std::shared_ptr<engine::mesh> m_mesh;

  // The mesh as placed, possibly shared with other renderers of the same description.
  engine::mesh* shared_mesh() const { return m_mesh.get(); }
  void set_shared_mesh(std::shared_ptr<engine::mesh> m);
  // This renderer's own copy, made on first call and marked dynamic: write its vertices and
  // colours freely.
  engine::mesh* mesh();
  bool has_mesh_instance() const { return m_own_mesh; }

  engine::bounds bounds() const override;
  void collect(render_list& list, const camera_view& view) override;

 private:
  bool m_own_mesh = false;
};

}  // namespace engine
