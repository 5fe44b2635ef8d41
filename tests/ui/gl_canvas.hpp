#pragma once
// Draws canvases through the real GL path into an off-screen target and reads the pixels
// back. Uses the renderer's context when it made one, else makes its own on the hidden window.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/headless_world.hpp"

namespace engine::ui {
class canvas;
}

namespace test {

class gl_canvas {
 public:
  gl_canvas(int width, int height);
  ~gl_canvas();
  gl_canvas(const gl_canvas&) = delete;
  gl_canvas& operator=(const gl_canvas&) = delete;

  bool ready() const { return m_fbo != 0; }
  // Clears to the colour and draws the canvas (laid out for this target).
  void draw(engine::ui::canvas& c, float r = 0, float g = 0, float b = 0, float a = 1);
  // RGBA of a pixel, origin bottom left.
  const std::uint8_t* at(int x, int y) const;
  // Pixels in [x0, x1) x [y0, y1) whose alpha (or red, for opaque targets) exceeds the limit.
  int count_lit(int x0, int y0, int x1, int y1, int channel = 0, int limit = 127) const;
  bool save_png(const std::string& path) const;
  int width() const { return m_w; }
  int height() const { return m_h; }

 private:
  int m_w, m_h;
  void* m_context = nullptr;
  std::uint32_t m_fbo = 0, m_tex = 0;
  std::vector<std::uint8_t> m_pixels;  // bottom row first
};

}  // namespace test
