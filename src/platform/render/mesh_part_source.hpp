#pragma once
// Who brings a mesh's parts up to date before they are drawn (see mesh.hpp): the renderer asks
// for each part it is about to draw, so parts that no camera shows are never touched.
#include <cstddef>

namespace engine {

class mesh_part_source {
 public:
  // Writes part `index`'s vertices (through mesh::edit_vertices(first, count)).
  virtual void prepare_part(std::size_t index) = 0;

 protected:
  ~mesh_part_source() = default;
};

}  // namespace engine
