/*
 * Moves pictures from PNG files to GL textures as late as it can. Loading reads only the size from
 * the header and leaves behind a function that decodes the file; asking for the pixels or the GL
 * name runs it. Setters just raise dirty flags and the version, and gl_id() does the pending
 * uploads, so that is where a current context is needed. Loaded textures are owned by one cache
 * keyed by path, and callers get plain pointers into it.
 */
#include "platform/render/texture.hpp"

#include <map>
#include <utility>

#include <stb_image.h>

#include "platform/core/log.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {

texture::texture(int width, int height) { resize(width, height); }

texture::~texture() { release_gpu(); }

void texture::set_filter(filter_mode f) {
  if (f != m_filter) {
    m_sampler_dirty = true;
    ++m_version;
  }
  m_filter = f;
}
void texture::set_wrap(wrap_mode w) {
  if (w != m_wrap) {
    m_sampler_dirty = true;
    ++m_version;
  }
  m_wrap = w;
}

// Fills the mutable buffer from the source on first need, even on a const texture. With a source
// set, the next upload in gl_id() empties this same vector, so don't keep the reference across a
// draw.
const std::vector<std::uint8_t>& texture::pixels() const {
  if (m_pixels.empty() && m_source) m_pixels = m_source();
  return m_pixels;
}

std::vector<std::uint8_t>& texture::edit_pixels() {
  // Fetched before the source is dropped; the other way round, a texture whose CPU copy was
  // already freed would come back empty.
  pixels();
  m_source = nullptr;
  // Set at the call, not at the write: changes made through a kept reference after the next upload
  // need another edit_pixels() to reach the GPU.
  m_dirty = true;
  ++m_version;
  return m_pixels;
}

void texture::resize(int width, int height) {
  m_source = nullptr;
  m_width = width;
  m_height = height;
  m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  m_dirty = true;
  ++m_version;
}

void texture::set_pixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // Coordinates outside the image are ignored. Row 0 is the bottom one; at width 4, pixel (1, 2)
  // starts at byte (2 * 4 + 1) * 4 = 36.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  edit_pixels();
  auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
  m_pixels[i] = r;
  m_pixels[i + 1] = g;
  m_pixels[i + 2] = b;
  m_pixels[i + 3] = a;
  m_dirty = true;
  ++m_version;
}

bool texture::gpu_valid() const { return m_gl_id && m_gl_generation == gpu::generation(); }

std::uint32_t texture::gl_id() {
  // The old name is forgotten, not deleted: in the new context the same number may belong to
  // another texture.
  if (m_gl_id && m_gl_generation != gpu::generation()) m_gl_id = 0;  // made in a context now gone
  if (!m_gl_id) {
    GLuint id = 0;
    glGenTextures(1, &id);
    m_gl_id = id;
    m_gl_generation = gpu::generation();
    // A new GL name has neither pixels nor sampler settings, so both are sent again.
    m_dirty = m_sampler_dirty = true;
    ++m_version;
  }
  glBindTexture(GL_TEXTURE_2D, m_gl_id);
  if (m_dirty) {
    pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_pixels.empty() ? nullptr : m_pixels.data());
    m_dirty = false;
    // Swapping with an empty vector gives the memory back, which clear() need not do. Without a
    // source the CPU copy stays, being all that could refill a renewed context.
    if (m_source) std::vector<std::uint8_t>().swap(m_pixels);
  }
  if (m_sampler_dirty) {
    // Only level 0 is uploaded, so the minifying filter must be one that uses no mipmaps; GL's
    // default would leave the texture incomplete.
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

// Deletes the GL name only if it belongs to the current context. The texture stays usable: the
// next gl_id() makes and fills a new one.
void texture::release_gpu() {
  if (gpu_valid()) {
    GLuint id = m_gl_id;
    glDeleteTextures(1, &id);
  }
  m_gl_id = 0;
  m_dirty = m_sampler_dirty = true;
  ++m_version;
}

namespace {
std::map<std::string, std::unique_ptr<texture>>& loaded_textures() {
  static std::map<std::string, std::unique_ptr<texture>> c;
  return c;
}
}  // namespace

namespace {
// The PNG's chunks, checked before the decoder sees them: it allocates what a data chunk claims
// before finding the file shorter, and copies an empty first data chunk from nowhere (a null
// pointer, which the sanitizer build stops at). Empty data chunks add nothing and are left out.
bool check_chunks(std::string& png, std::string* why) {
  constexpr std::size_t signature = 8, header = 8, crc = 4;
  std::string out = png.substr(0, signature);
  std::size_t at = signature;
  while (at < png.size()) {
    if (png.size() - at < header) {
      if (why) *why = "damaged: cut short inside a chunk's header";
      return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(png.data() + at);
    // Big-endian: bytes 0, 0, 1, 0 give 256, and the whole chunk is 8 + 256 + 4 = 268 bytes. In 64
    // bits the sum can't wrap, even for the largest length.
    const std::uint64_t length = (std::uint64_t{p[0]} << 24) | (std::uint64_t{p[1]} << 16) | (std::uint64_t{p[2]} << 8) | p[3];
    const std::uint64_t whole = header + length + crc;
    if (whole > png.size() - at) {
      if (why)
        *why = "damaged: a chunk of " + std::to_string(length) + " bytes where " + std::to_string(png.size() - at) +
               " are left";
      return false;
    }
    if (!(length == 0 && png.compare(at + 4, 4, "IDAT") == 0)) out.append(png, at, static_cast<std::size_t>(whole));
    at += static_cast<std::size_t>(whole);
  }
  png = std::move(out);
  return true;
}
}  // namespace

// Width and height are written only on success. Both limits apply: 2048×2048 is exactly
// c_max_pixels and passes, while 4096×2048 fits the sides but has too many pixels.
bool texture::read_png_size(const std::string& file, int& width, int& height, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = file + ": " + reason;
    return false;
  };
  io::file_text bytes = io::read_file(file, io::limits::c_image);
  if (!bytes) return fail(bytes.reason);
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.text.data()), static_cast<int>(bytes.text.size()), &w,
                             &h, &channels))
    return fail(std::string("not a readable PNG (") + (stbi_failure_reason() ? stbi_failure_reason() : "no header") + ")");
  std::string damage;
  if (!check_chunks(bytes.text, &damage)) return fail(damage);
  // The header says how much the decoder will ask for: checked before anything is allocated.
  if (w <= 0 || h <= 0 || w > c_max_side || h > c_max_side ||
      static_cast<std::int64_t>(w) * h > static_cast<std::int64_t>(c_max_pixels))
    return fail("an image of " + std::to_string(w) + "×" + std::to_string(h) + " pixels; at most " +
                std::to_string(c_max_side) + " on a side and " + std::to_string(c_max_pixels / (1 << 20)) +
                " million pixels are loaded");
  width = w;
  height = h;
  return true;
}

texture* texture::load(const std::string& path) {
  auto& c = loaded_textures();
  // A failed load throws before anything is stored, so a later call tries the file again.
  if (auto it = c.find(path); it != c.end()) return it->second.get();
  auto file = resources::find(path, ".png");
  if (!file) throw data_error("texture \"" + path + "\" not found (" + path + ".png)");
  int w = 0, h = 0;
  std::string why;
  if (!read_png_size(file->string(), w, h, &why)) throw data_error(why);
  // Decoded when first drawn or read, so a sprite a scene never shows costs nothing.
  auto t = std::make_unique<texture>();
  // Set directly, since resize() would fill the buffer with zeros and pixels() would then never
  // ask the source.
  t->m_width = w;
  t->m_height = h;
  t->set_name(path);
  // Captures copies and no pointer to the texture. It may run again after each dropped CPU copy,
  // and always returns w * h * 4 bytes, zeros on failure.
  t->set_pixel_source([file = *file, w, h, said = false]() mutable {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    // A file changed or spoilt since its header was read: the picture is lost, not the run.
    std::string problem;
    io::file_text bytes = io::read_file(file, io::limits::c_image);
    if (!bytes) {
      problem = bytes.error;
    } else {
      int fw = 0, fh = 0, channels = 0, iw = 0, ih = 0;
      const auto* data = reinterpret_cast<const stbi_uc*>(bytes.text.data());
      const int size = static_cast<int>(bytes.text.size());
      // The header again, before the decoder allocates what it claims.
      if (!stbi_info_from_memory(data, size, &iw, &ih, &channels) || iw != w || ih != h) {
        problem = file.string() + ": changed since it was loaded";
      } else if (!check_chunks(bytes.text, &problem)) {
        problem = file.string() + ": " + problem;
      } else {
        // PNG rows run from the top down, the texture's from the bottom up.
        stbi_set_flip_vertically_on_load(1);
        stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.text.data()),
                                                static_cast<int>(bytes.text.size()), &fw, &fh, &channels, 4);
        if (pixels && fw == w && fh == h)
          std::copy(pixels, pixels + px.size(), px.begin());
        else
          problem = file.string() + ": damaged (" + (stbi_failure_reason() ? stbi_failure_reason() : "no pixels") + ")";
        stbi_image_free(pixels);
      }
    }
    // The flag lives in the closure, so a bad file is logged once however often it is decoded.
    if (!problem.empty() && !std::exchange(said, true)) log::error("texture " + problem + "; it is drawn transparent");
    return px;
  });
  auto* raw = t.get();
  c[path] = std::move(t);
  return raw;
}

// Destroys the cached textures, so pointers from load() dangle afterwards; white() is not in the
// cache.
void texture::clear_cache() { loaded_textures().clear(); }

texture* texture::white() {
  static texture* t = [] {
    auto* w = new texture(1, 1);  // lives for the run
    w->set_pixel(0, 0, 255, 255, 255, 255);
    w->set_filter(filter_mode::point);
    w->set_wrap(wrap_mode::repeat);
    w->set_name("white");
    return w;
  }();
  return t;
}

}  // namespace engine
