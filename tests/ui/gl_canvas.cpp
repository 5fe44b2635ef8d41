/*
 * Renders a canvas into a texture and copies the result to memory, where tests can look at single
 * pixels, count bright ones or save a picture. The constructor finds or makes a GL context and
 * builds the target; ready() tells whether that worked and should be checked before drawing. Each
 * draw replaces the stored pixels, which the reading methods then use without touching GL.
 */
#include "gl_canvas.hpp"

#include <algorithm>

#include <SDL.h>
#include <stb_image_write.h>

#include "platform/display/display.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_renderer.hpp"

namespace test {

gl_canvas::gl_canvas(int width, int height) : m_w(width), m_h(height) {
  if (!engine::gpu::available()) {
    SDL_Window* win = engine::display::control::window();
    if (!win) return;
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) return;
    SDL_GL_MakeCurrent(win, ctx);
    // Set only for a context made here, which tells the destructor whether it has one to delete.
    m_context = ctx;
    engine::gpu::context_created();
  }
  GLuint tex = 0, fbo = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
  // Stored only once the framebuffer is complete, so a failure on the way leaves m_fbo at 0 and
  // ready() false.
  m_tex = tex;
  m_fbo = fbo;
}

// The GL objects go first, while their context still exists, and the gpu layer is told before the
// context is deleted.
gl_canvas::~gl_canvas() {
  if (m_fbo) {
    GLuint f = m_fbo, t = m_tex;
    glDeleteFramebuffers(1, &f);
    glDeleteTextures(1, &t);
  }
  if (m_context) {
    engine::gpu::context_destroyed();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
  }
}

void gl_canvas::draw(engine::ui::canvas& c, float r, float g, float b, float a) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  glViewport(0, 0, m_w, m_h);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  engine::ui::ui_renderer::draw_canvas(c, m_w, m_h);
  m_pixels.assign(static_cast<std::size_t>(m_w) * static_cast<std::size_t>(m_h) * 4, 0);
  // Rows must follow each other without padding, as at() assumes; an alignment of 8 would pad rows
  // of odd width.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_w, m_h, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Needs an earlier draw and a position inside the target, as nothing is checked here. The pointer
// holds until the next draw refills the buffer.
const std::uint8_t* gl_canvas::at(int x, int y) const {
  return &m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_w) + static_cast<std::size_t>(x)) * 4];
}

// The rectangle is cut to the target, so it may reach outside; an empty one gives 0. The limit
// itself doesn't count: with 127, values from 128 up do.
int gl_canvas::count_lit(int x0, int y0, int x1, int y1, int channel, int limit) const {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(m_h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(m_w, x1); ++x)
      if (at(x, y)[channel] > limit) ++n;
  return n;
}

bool gl_canvas::save_png(const std::string& path) const {
  std::vector<std::uint8_t> flipped(m_pixels.size());
  const std::size_t row = static_cast<std::size_t>(m_w) * 4;
  // GL's first row is the bottom one and PNG's is the top one, so the rows are copied in reverse.
  for (int y = 0; y < m_h; ++y)
    std::copy_n(&m_pixels[static_cast<std::size_t>(m_h - 1 - y) * row], row, &flipped[static_cast<std::size_t>(y) * row]);
  return stbi_write_png(path.c_str(), m_w, m_h, 4, flipped.data(), static_cast<int>(row)) != 0;
}

}  // namespace test
