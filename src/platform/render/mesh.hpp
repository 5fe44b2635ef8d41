#pragma once
// A triangle mesh kept on the CPU (positions, normals, uvs, colours, triangle indices) and
// uploaded to the GPU when drawn. Each stream is its own buffer, so rewriting the colours
// uploads only the colours; a dynamic mesh rewrites its buffers in place (glBufferSubData).
//
// Writing: set_vertices / set_colors copy into the existing arrays (no allocation when the
// count is unchanged); edit_vertices / edit_colors give the arrays to write in place and mark
// them for upload; edit_vertices(first, count) marks only a range, and only that range goes to
// the GPU. Bounds are recomputed only on request (recalculate_bounds).
//
// Parts: a mesh may split its triangle list into runs drawn and culled on their own (a level's
// wall, chunk by chunk along its path), each with the vertices it uses and their bounds. A mesh
// whose owner moves its vertices (the breathing wall) can leave that to a part source, asked to
// bring each part up to date just before a camera draws it: parts out of sight are not touched.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/bounds.hpp"
#include "platform/render/mesh_part_source.hpp"

namespace engine {

class mesh {
 public:
  mesh() = default;
  // Copies the CPU data; the copy makes its own GPU buffers.
  mesh(const mesh& other);
  mesh& operator=(const mesh&) = delete;
  ~mesh();

  const std::string& name() const { return m_name; }
  void set_name(std::string n) { m_name = std::move(n); }

  int vertex_count() const { return static_cast<int>(m_vertices.size()); }
  const std::vector<vec3>& vertices() const { return m_vertices; }
  const std::vector<vec3>& normals() const { return m_normals; }
  const std::vector<vec2>& uvs() const { return m_uvs; }
  const std::vector<color>& colors() const { return m_colors; }
  const std::vector<std::uint32_t>& triangles() const { return m_triangles; }

  void set_vertices(const std::vector<vec3>& v);
  void set_normals(const std::vector<vec3>& n);
  void set_uvs(const std::vector<vec2>& uv);
  void set_colors(const std::vector<color>& c);
  // Three indices per triangle, clockwise seen from the front side.
  void set_triangles(const std::vector<std::uint32_t>& t);
  std::vector<vec3>& edit_vertices();
  std::vector<vec3>& edit_normals();
  std::vector<vec2>& edit_uvs();
  std::vector<color>& edit_colors();
  std::vector<std::uint32_t>& edit_triangles();
  // The whole array, with only vertices [first, first + count) marked as rewritten.
  std::vector<vec3>& edit_vertices(std::size_t first, std::size_t count);
  void clear();

  struct part {
    std::uint32_t first_index = 0;  // into triangles(), a multiple of 3
    std::uint32_t index_count = 0;
    std::uint32_t first_vertex = 0;  // every index of the run lies in [first_vertex, first_vertex + vertex_count)
    std::uint32_t vertex_count = 0;
    engine::bounds bounds;
  };
  const std::vector<part>& parts() const { return m_parts; }
  std::vector<part>& edit_parts() { return m_parts; }

  // Not owned; null for a mesh whose vertices are always current. Copies do not keep it.
  void set_part_source(mesh_part_source* s) { m_part_source = s; }
  mesh_part_source* part_source() const { return m_part_source; }

  // Frequent rewrites: buffers are kept and updated in place.
  void mark_dynamic() { m_dynamic = true; }
  bool is_dynamic() const { return m_dynamic; }

  void recalculate_bounds();
  // Each part's bounds from the vertices it uses.
  void recalculate_part_bounds();
  void recalculate_normals();
  const engine::bounds& bounds() const { return m_bounds; }
  void set_bounds(const engine::bounds& b) { m_bounds = b; }

  // Uploads what changed and draws `index_count` indices from `first_index` (all the rest when
  // negative). Needs the render service's GL context.
  void draw(int index_count = -1, int first_index = 0);
  void release_gpu();
  // How many times each stream went to the GPU (positions, normals, uvs, colours, indices).
  const std::uint32_t* upload_counts() const { return m_uploads; }

 private:
  enum stream { s_position, s_normal, s_uv, s_color, s_index, stream_count };
  void upload();

  std::string m_name;
  std::vector<vec3> m_vertices;
  std::vector<vec3> m_normals;
  std::vector<vec2> m_uvs;
  std::vector<color> m_colors;
  std::vector<std::uint32_t> m_triangles;
  std::vector<std::uint32_t> m_color_bytes;  // RGBA8 staging for the colour stream
  std::vector<part> m_parts;
  mesh_part_source* m_part_source = nullptr;
  std::size_t m_vertex_range[2] = {0, 0};  // rewritten in place since the last upload, [begin, end)
  engine::bounds m_bounds;
  bool m_dynamic = false;
  bool m_dirty[stream_count] = {true, true, true, true, true};

  std::uint32_t m_vao = 0;
  std::uint32_t m_buffers[stream_count] = {};
  std::size_t m_capacity[stream_count] = {};
  bool m_enabled[stream_count] = {};
  std::uint32_t m_generation = 0;
  std::size_t m_uploaded_vertex_count = 0;
  std::uint32_t m_uploads[stream_count] = {};
};

}  // namespace engine
