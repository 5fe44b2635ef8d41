/*
 * Keeps triangle data in CPU arrays and copies it to OpenGL buffers at draw time, sending only
 * what changed. The setters and edit methods mark a whole stream as dirty or widen one vertex
 * range; draw calls upload, which consumes those marks, and then draws the indices. GPU objects
 * belong to one context generation, and when that has passed, upload rebuilds them from the
 * arrays. Bounds stand apart from all this: callers recalculate or set them after moving vertices.
 */
#include "platform/render/mesh.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"

namespace engine {

// The GPU fields and marks keep their initial values, so every stream is dirty and the copy's
// first draw uploads everything.
mesh::mesh(const mesh& other)
    : m_name(other.m_name),
      m_vertices(other.m_vertices),
      m_normals(other.m_normals),
      m_uvs(other.m_uvs),
      m_colors(other.m_colors),
      m_triangles(other.m_triangles),
      m_parts(other.m_parts),
      m_bounds(other.m_bounds),
      m_dynamic(other.m_dynamic) {}

mesh::~mesh() { release_gpu(); }

namespace {
template <class T> void copy_into(std::vector<T>& dst, const std::vector<T>& src) {
  // assign keeps the storage when it is large enough: no allocation for same-size rewrites.
  dst.assign(src.begin(), src.end());
}
}  // namespace

void mesh::set_vertices(const std::vector<vec3>& v) {
  copy_into(m_vertices, v);
  m_dirty[s_position] = true;
}
void mesh::set_normals(const std::vector<vec3>& n) {
  copy_into(m_normals, n);
  m_dirty[s_normal] = true;
}
void mesh::set_uvs(const std::vector<vec2>& uv) {
  copy_into(m_uvs, uv);
  m_dirty[s_uv] = true;
}
void mesh::set_colors(const std::vector<color>& c) {
  copy_into(m_colors, c);
  m_dirty[s_color] = true;
}
void mesh::set_triangles(const std::vector<std::uint32_t>& t) {
  copy_into(m_triangles, t);
  m_dirty[s_index] = true;
}
// The mark is set when the array is handed out and cleared by the next upload. Writes through a
// reference kept across a draw go unnoticed, so call this again for each rewrite.
std::vector<vec3>& mesh::edit_vertices() {
  m_dirty[s_position] = true;
  return m_vertices;
}
std::vector<vec3>& mesh::edit_normals() {
  m_dirty[s_normal] = true;
  return m_normals;
}
std::vector<vec2>& mesh::edit_uvs() {
  m_dirty[s_uv] = true;
  return m_uvs;
}
std::vector<color>& mesh::edit_colors() {
  m_dirty[s_color] = true;
  return m_colors;
}
std::vector<std::uint32_t>& mesh::edit_triangles() {
  m_dirty[s_index] = true;
  return m_triangles;
}
// Ranges marked between two draws merge into one span: [10, 20) and then [50, 60) upload as [10,
// 60). Equal ends mean that nothing is marked.
std::vector<vec3>& mesh::edit_vertices(std::size_t first, std::size_t count) {
  if (count) {
    const std::size_t end = first + count;
    if (m_vertex_range[0] == m_vertex_range[1]) {
      m_vertex_range[0] = first;
      m_vertex_range[1] = end;
    } else {
      m_vertex_range[0] = std::min(m_vertex_range[0], first);
      m_vertex_range[1] = std::max(m_vertex_range[1], end);
    }
  }
  return m_vertices;
}

// GPU buffers, the dynamic flag and the part source are kept, ready for refilling.
void mesh::clear() {
  m_vertices.clear();
  m_normals.clear();
  m_uvs.clear();
  m_colors.clear();
  m_triangles.clear();
  m_parts.clear();
  for (bool& d : m_dirty) d = true;
  m_bounds = {};
}

void mesh::recalculate_bounds() {
  if (m_vertices.empty()) {
    m_bounds = {};
    return;
  }
  // Starting from the first vertex, not from zero, keeps the origin out of a box that does not
  // contain it.
  vec3 mn = m_vertices[0], mx = m_vertices[0];
  for (const auto& v : m_vertices) {
    mn = glm::min(mn, v);
    mx = glm::max(mx, v);
  }
  m_bounds.set_min_max(mn, mx);
}

void mesh::recalculate_part_bounds() {
  for (part& p : m_parts) {
    // Both ends are clamped to the array: with 100 vertices, a part at 90 with 20 vertices covers
    // [90, 100), and one at 100 gets default bounds.
    const std::size_t first = std::min<std::size_t>(p.first_vertex, m_vertices.size());
    const std::size_t end = std::min<std::size_t>(first + p.vertex_count, m_vertices.size());
    if (first == end) {
      p.bounds = {};
      continue;
    }
    vec3 mn = m_vertices[first], mx = mn;
    for (std::size_t i = first + 1; i < end; ++i) {
      mn = glm::min(mn, m_vertices[i]);
      mx = glm::max(mx, m_vertices[i]);
    }
    p.bounds.set_min_max(mn, mx);
  }
}

// Adds each triangle's face vector to its three corners, then normalises the sums. A cross product
// is twice the triangle's area long, so large faces weigh more. Vertices shared by several faces
// come out smooth.
void mesh::recalculate_normals() {
  m_normals.assign(m_vertices.size(), vec3(0.0f));
  const std::size_t n = m_vertices.size();
  for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
    std::uint32_t a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    // Clockwise from the front in a left-handed frame: (b - a) x (c - a) points to the front.
    vec3 f = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
    m_normals[a] += f;
    m_normals[b] += f;
    m_normals[c] += f;
  }
  for (auto& v : m_normals) {
    float l = glm::length(v);
    // Vertices without a triangle, or whose faces cancel out, have almost no length; they point up
    // instead of being divided by zero.
    v = l > 1e-12f ? v / l : vec3(0, 1, 0);
  }
  m_dirty[s_normal] = true;
}

// Deletes only names made in the current context generation, because in a new context the same
// numbers may belong to other objects. The arrays stay and all streams become dirty, so a later
// draw can rebuild.
void mesh::release_gpu() {
  if (m_vao && m_generation == gpu::generation()) {
    GLuint vao = m_vao;
    glDeleteVertexArrays(1, &vao);
    for (auto& b : m_buffers)
      if (b) {
        GLuint id = b;
        glDeleteBuffers(1, &id);
      }
  }
  m_vao = 0;
  for (int i = 0; i < stream_count; ++i) {
    m_buffers[i] = 0;
    m_capacity[i] = 0;
    m_enabled[i] = false;
    m_dirty[i] = true;
  }
}

void mesh::upload() {
  if (m_vao && m_generation != gpu::generation()) {
    m_vao = 0;  // made in a context that is gone
    for (int i = 0; i < stream_count; ++i) {
      m_buffers[i] = 0;
      m_capacity[i] = 0;
      m_enabled[i] = false;
      m_dirty[i] = true;
    }
  }
  if (!m_vao) {
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    m_vao = vao;
    GLuint ids[stream_count];
    glGenBuffers(stream_count, ids);
    for (int i = 0; i < stream_count; ++i) m_buffers[i] = ids[i];
    m_generation = gpu::generation();
  }
  // The vertex array object records the attribute setup and the index buffer binding, so it must
  // be bound before put and attrib run. Draws with clean streams rely on what it remembers.
  glBindVertexArray(m_vao);
  const std::size_t n = m_vertices.size();
  if (n != m_uploaded_vertex_count) {
    // Every stream must match the new count, or a stale one would be read past its end.
    for (int i = 0; i < s_index; ++i) m_dirty[i] = true;
    m_uploaded_vertex_count = n;
  }
  const GLenum usage = m_dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  auto put = [&](int s, GLenum target, const void* data, std::size_t bytes) {
    glBindBuffer(target, m_buffers[s]);
    // In a dynamic mesh 1000 bytes reserve 1500, so 1400 bytes later only rewrite the buffer. A
    // static mesh reallocates to the exact size whenever the size differs.
    if (bytes > m_capacity[s] || (!m_dynamic && bytes != m_capacity[s])) {
      // Dynamic buffers grow with headroom so that small growth does not reallocate.
      std::size_t cap = m_dynamic ? bytes + bytes / 2 : bytes;
      glBufferData(target, static_cast<GLsizeiptr>(cap), nullptr, usage);
      m_capacity[s] = cap;
    }
    if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    ++m_uploads[s];
    m_dirty[s] = false;
  };
  auto attrib = [&](int s, bool present, int components, GLenum type, bool normalized) {
    if (present) {
      glBindBuffer(GL_ARRAY_BUFFER, m_buffers[s]);
      if (!m_enabled[s]) {
        glEnableVertexAttribArray(static_cast<GLuint>(s));
        m_enabled[s] = true;
      }
      // The pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, hence the
      // bind above.
      glVertexAttribPointer(static_cast<GLuint>(s), components, type, normalized ? GL_TRUE : GL_FALSE, 0, nullptr);
    } else if (m_enabled[s]) {
      glDisableVertexAttribArray(static_cast<GLuint>(s));
      m_enabled[s] = false;
    }
  };
  if (m_dirty[s_position]) {
    put(s_position, GL_ARRAY_BUFFER, m_vertices.data(), n * sizeof(vec3));
    attrib(s_position, true, 3, GL_FLOAT, false);
  } else if (m_vertex_range[0] < m_vertex_range[1] && m_vertex_range[0] < n) {
    // Reached only when the vertex count equals that of the last upload, so the buffer is large
    // enough. With 100 vertices, a range [90, 120) is cut to 10.
    const std::size_t first = m_vertex_range[0], count = std::min(m_vertex_range[1], n) - first;
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[s_position]);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(vec3)), static_cast<GLsizeiptr>(count * sizeof(vec3)),
                    m_vertices.data() + first);
    ++m_uploads[s_position];
  }
  // A full position upload covers the range too, so it is cleared either way.
  m_vertex_range[0] = m_vertex_range[1] = 0;
  if (m_dirty[s_normal]) {
    // A length other than the vertex count makes the stream count as absent, since the GPU would
    // read past a shorter one. It is checked again once it is next marked dirty.
    bool ok = m_normals.size() == n && n;
    if (ok) put(s_normal, GL_ARRAY_BUFFER, m_normals.data(), n * sizeof(vec3));
    else m_dirty[s_normal] = false;
    attrib(s_normal, ok, 3, GL_FLOAT, false);
  }
  if (m_dirty[s_uv]) {
    bool ok = m_uvs.size() == n && n;
    if (ok) put(s_uv, GL_ARRAY_BUFFER, m_uvs.data(), n * sizeof(vec2));
    else m_dirty[s_uv] = false;
    attrib(s_uv, ok, 2, GL_FLOAT, false);
  }
  if (m_dirty[s_color]) {
    bool ok = m_colors.size() == n && n;
    if (ok) {
      m_color_bytes.resize(n);
      for (std::size_t i = 0; i < n; ++i) {
        const color& c = m_colors[i];
        auto b = [](float v) { return static_cast<std::uint32_t>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * 255.0f)); };
        // Red goes in the lowest byte, which little-endian memory stores first, as the four-byte
        // attribute expects. (1, 0.5, 0, 1) becomes 255, 128, 0, 255, or 0xFF0080FF.
        m_color_bytes[i] = b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
      }
      put(s_color, GL_ARRAY_BUFFER, m_color_bytes.data(), n * 4);
    } else {
      m_dirty[s_color] = false;
    }
    attrib(s_color, ok, 4, GL_UNSIGNED_BYTE, true);
  }
  if (m_dirty[s_index]) put(s_index, GL_ELEMENT_ARRAY_BUFFER, m_triangles.data(), m_triangles.size() * 4);
}

void mesh::draw(int index_count, int first_index) {
  if (m_vertices.empty() || m_triangles.empty()) return;
  upload();
  // Streams a mesh does not have read these constants instead.
  if (!m_enabled[s_normal]) glVertexAttrib3f(s_normal, 0.0f, 1.0f, 0.0f);
  // These constants are context state, not part of the vertex array object, so they are set again
  // for each draw.
  if (!m_enabled[s_uv]) glVertexAttrib2f(s_uv, 0.0f, 0.0f);
  if (!m_enabled[s_color]) glVertexAttrib4f(s_color, 1.0f, 1.0f, 1.0f, 1.0f);
  // Requests are cut to the index list and to whole triangles: with 12 indices, first 3 and count
  // 5 leave 9, take 5 and draw 3. A negative start counts as 0.
  const std::size_t first = std::min(static_cast<std::size_t>(std::max(first_index, 0)), m_triangles.size());
  const std::size_t rest = m_triangles.size() - first;
  std::size_t count = index_count < 0 ? rest : std::min(static_cast<std::size_t>(index_count), rest);
  count -= count % 3;
  if (count)
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

}  // namespace engine
