/*
 * Makes, shares and frees GPU targets that passes draw into and later sample as textures. The
 * constructor only records size and settings; framebuffer() and gl_id() call create() when the GL
 * objects are missing or no longer valid. destroy() drops those objects but keeps the size, so the
 * next use makes them afresh with undefined contents. Two process-wide tables own the shared
 * targets, one by name and one pooled by size and depth.
 */
#include "platform/render/render_texture.hpp"

#include <map>

#include <stb_image_write.h>

#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<render_texture>>& named_targets() {
  static std::map<std::string, std::unique_ptr<render_texture>> m;
  return m;
}
struct pooled {
  std::unique_ptr<render_texture> target;
  bool in_use = false;
  int idle_frames = 0;
};
std::vector<pooled>& pool() {
  static std::vector<pooled> p;
  return p;
}
}  // namespace

// A target's pixels live on the GPU only; the CPU copy is made when they are read back.
render_texture::render_texture(int width, int height, bool depth, filter_mode filter) : m_depth(depth) {
  m_width = width;
  m_height = height;
  m_filter = filter;
  m_wrap = wrap_mode::clamp;
}

std::unique_ptr<render_texture> render_texture::like(const render_texture& other) {
  auto t = std::make_unique<render_texture>(other.width(), other.height(), other.m_depth, other.filter());
  t->set_wrap(other.wrap());
  return t;
}

render_texture::~render_texture() { destroy(); }

render_texture* render_texture::named(const std::string& name, int width, int height, bool depth) {
  auto& m = named_targets();
  // An existing target wins over the arguments: asking for 640x480 under a name already made at
  // 320x240 still returns the 320x240 one.
  if (auto it = m.find(name); it != m.end()) return it->second.get();
  if (width <= 0 || height <= 0) return nullptr;
  auto t = std::make_unique<render_texture>(width, height, depth);
  t->set_name(name);
  auto* raw = t.get();
  m[name] = std::move(t);
  return raw;
}

void render_texture::clear_named() { named_targets().clear(); }

// Reuses a free target only when size and depth match exactly. Pixels, filter and wrap are left as
// the last user had them.
render_texture* render_texture::get_temporary(int width, int height, bool depth) {
  for (auto& p : pool())
    if (!p.in_use && p.target->width() == width && p.target->height() == height && p.target->has_depth() == depth) {
      p.in_use = true;
      p.idle_frames = 0;
      return p.target.get();
    }
  pooled p;
  p.target = std::make_unique<render_texture>(width, height, depth);
  p.target->set_name("temporary");
  p.in_use = true;
  // The pool may move its entries as it grows, but each target sits behind a unique_ptr, so
  // pointers already handed out stay valid.
  pool().push_back(std::move(p));
  return pool().back().target.get();
}

void render_texture::release_temporary(render_texture* t) {
  for (auto& p : pool())
    if (p.target.get() == t) p.in_use = false;
}

void render_texture::release_idle_temporaries() {
  auto& v = pool();
  for (auto& p : v)
    if (!p.in_use) ++p.idle_frames;
  // With a limit of 60, a released target survives 60 calls and is freed by the 61st. Targets in
  // use neither age nor get freed.
  std::erase_if(v, [](const pooled& p) { return !p.in_use && p.idle_frames > c_temporary_idle_frames; });
}

int render_texture::temporary_count() { return static_cast<int>(pool().size()); }

void render_texture::create() {
  destroy();
  GLuint tex = 0;
  glGenTextures(1, &tex);
  m_gl_id = tex;
  m_gl_generation = gpu::generation();
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  m_sampler_dirty = true;
  m_dirty = false;
  // A new version number makes drawn_area() return nullptr until someone describes the new
  // contents.
  ++m_version;
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  m_fbo = fbo;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  if (m_depth) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    m_depth_rb = rb;
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb);
  }
}

std::uint32_t render_texture::gl_id() {
  if (!gpu_valid() || !m_fbo) create();
  glBindTexture(GL_TEXTURE_2D, m_gl_id);
  if (m_sampler_dirty) {
    GLint f = m_filter == filter_mode::point ? GL_NEAREST : GL_LINEAR;
    GLint w = m_wrap == wrap_mode::clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    m_sampler_dirty = false;
  }
  return m_gl_id;
}

std::uint32_t render_texture::framebuffer() {
  if (!gpu_valid() || !m_fbo) {
    create();
    // create() leaves the sampler marked dirty; gl_id() applies the filter and wrap.
    gl_id();
  }
  return m_fbo;
}

void render_texture::resize_target(int width, int height) {
  if (width == m_width && height == m_height) return;
  destroy();
  m_width = width;
  m_height = height;
  // Swapping with an empty vector gives the memory back, which clear() would not.
  std::vector<std::uint8_t>().swap(m_pixels);
}

void render_texture::destroy() {
  // Ids that are no longer valid are forgotten without a GL delete. This check comes before
  // release_gpu(), which lets go of the base texture's part.
  if (gpu_valid()) {
    if (m_fbo) {
      GLuint f = m_fbo;
      glDeleteFramebuffers(1, &f);
    }
    if (m_depth_rb) {
      GLuint r = m_depth_rb;
      glDeleteRenderbuffers(1, &r);
    }
  }
  m_fbo = 0;
  m_depth_rb = 0;
  release_gpu();
}

const std::vector<std::uint8_t>& render_texture::read_back() {
  m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
  if (!gpu::available()) return m_pixels;
  GLint previous = 0;
  // Must be read before framebuffer() runs, since that may create the target and leave its own
  // framebuffer bound.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return m_pixels;
}

bool render_texture::save_png(const std::string& path) {
  if (!gpu::available()) return false;
  const auto& px = read_back();
  const std::size_t row = static_cast<std::size_t>(m_width) * 4;
  std::vector<std::uint8_t> flipped(px.size());
  // GL's row 0 is the bottom one and PNG's is the top: at height 240, row 0 goes to 239.
  for (int y = 0; y < m_height; ++y)
    std::copy(px.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
              px.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * row),
              flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(m_height - 1 - y) * row));
  return stbi_write_png(path.c_str(), m_width, m_height, 4, flipped.data(), static_cast<int>(row)) != 0;
}

}  // namespace engine
