#pragma once
// The triangles of a canvas for one draw: vertices in target pixels, grouped into batches
// that share a texture and a way of reading it.
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {
class texture;
}

namespace engine::ui {

enum class ui_texture_mode : int {
  straight = 0,       // RGBA with straight alpha (sprites, the white texture)
  coverage = 1,       // the glyph atlas: one channel of coverage
  premultiplied = 2,  // render targets, whose colours already carry their alpha
};

struct ui_vertex {
  vec2 position;
  vec2 uv;
  std::uint8_t rgba[4];
};

struct ui_batch {
  texture* tex = nullptr;  // nullptr with coverage: the glyph atlas
  ui_texture_mode mode = ui_texture_mode::straight;
  int first = 0;
  int count = 0;
};

class ui_mesh {
 public:
  void clear();
  // Later triangles use this texture until the next call.
  void use(texture* tex, ui_texture_mode mode);
  void add_triangle(const ui_vertex& a, const ui_vertex& b, const ui_vertex& c);
  // Corners in order lower left, upper left, upper right, lower right.
  void add_quad(const vec2 p[4], const vec2 uv[4], const color& c);
  static ui_vertex vertex(vec2 p, vec2 uv, const color& c);
  // Takes the last n vertices (of the last batch) off again.
  void drop_last(int n);

  const std::vector<ui_vertex>& vertices() const { return m_vertices; }
  const std::vector<ui_batch>& batches() const { return m_batches; }
  bool empty() const { return m_vertices.empty(); }

 private:
  std::vector<ui_vertex> m_vertices;
  std::vector<ui_batch> m_batches;
  texture* m_tex = nullptr;
  ui_texture_mode m_mode = ui_texture_mode::straight;
};

}  // namespace engine::ui
