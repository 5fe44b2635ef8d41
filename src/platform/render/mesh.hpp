#pragma once
// A triangle mesh kept on the CPU (positions, normals, uvs, colours, triangle indices) and
// uploaded to the GPU when drawn. Each stream is its own buffer, so rewriting the colours
// uploads only the colours; a dynamic mesh rewrites its buffers in place (glBufferSubData).
//
// Writing: set_vertices / set_colors copy into the existing arrays (no allocation when the
// count is unchanged); edit_vertices / edit_colors give the arrays to write in place and mark
// them for upload. Bounds are recomputed only on request (recalculate_bounds).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/bounds.hpp"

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
  void clear();

  // Frequent rewrites: buffers are kept and updated in place.
  void mark_dynamic() { m_dynamic = true; }
  bool is_dynamic() const { return m_dynamic; }

  void recalculate_bounds();
  void recalculate_normals();
  const engine::bounds& bounds() const { return m_bounds; }
  void set_bounds(const engine::bounds& b) { m_bounds = b; }

  // Uploads what changed and draws the first `index_count` indices (all when negative).
  // Needs the render service's GL context.
  void draw(int index_count = -1);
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
