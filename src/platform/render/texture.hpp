#pragma once
// Textures: pixels kept on the CPU side (RGBA8) and uploaded to the GPU when drawn. A texture
// that can make its pixels again (a file, a recipe) keeps no CPU copy once it is on the GPU.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class filter_mode { point, bilinear };
enum class wrap_mode { clamp, repeat };

class texture {
 public:
  texture() = default;
  texture(int width, int height);
  texture(const texture&) = delete;
  texture& operator=(const texture&) = delete;
  virtual ~texture();

  // Scenes and code find shared textures by name ("3d_low").
  const std::string& name() const { return m_name; }
  void set_name(std::string n) { m_name = std::move(n); }

  int width() const { return m_width; }
  int height() const { return m_height; }
  filter_mode filter() const { return m_filter; }
  wrap_mode wrap() const { return m_wrap; }
  void set_filter(filter_mode f);
  void set_wrap(wrap_mode w);

  // RGBA8 rows from the bottom up, as GL expects.
  const std::vector<std::uint8_t>& pixels() const;
  std::vector<std::uint8_t>& edit_pixels();
  void resize(int width, int height);
  void set_pixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // Where the pixels come from again after the upload dropped them: the GPU copy is then the
  // only one, until the context is renewed or the pixels are asked for. Editing the pixels
  // makes them the texture's own again.
  void set_pixel_source(std::function<std::vector<std::uint8_t>()> source) { m_source = std::move(source); }
  // Whether a CPU copy of the pixels is held.
  bool holds_pixels() const { return !m_pixels.empty(); }

  // The GL name, uploading the pixels first when they changed. Needs a current GL context.
  virtual std::uint32_t gl_id();
  void release_gpu();
  // Whether the GPU copy was made in the current context.
  bool gpu_valid() const;
  // Counts changes of what the texture shows (pixels, sampling, a render target drawn into), so
  // that a picture made from it can tell whether it is still current.
  std::uint32_t content_version() const { return m_version; }
  void note_content_changed() { ++m_version; }

  // The largest image a file may hold: four times the largest sprite on a side, and what a
  // phone can hold without noticing.
  static constexpr int c_max_side = 4096;
  static constexpr int c_max_pixels = 4 << 20;

  // Loads a PNG from the asset roots by resource path ("sprites/tutorial_move"); cached for the
  // run, its pixels decoded when first drawn or read. A missing, unreadable or too large file is
  // a data error naming the path; one that turns out damaged when decoded is said in the log
  // and drawn transparent.
  static texture* load(const std::string& path);
  // A PNG file's size from its header, bounded as above; false with the reason otherwise.
  static bool read_png_size(const std::string& file, int& width, int& height, std::string* why);
  static void clear_cache();
  // A 1x1 opaque white texture, used where a material names no texture.
  static texture* white();

 protected:
  int m_width = 0;
  int m_height = 0;
  filter_mode m_filter = filter_mode::bilinear;
  wrap_mode m_wrap = wrap_mode::clamp;
  mutable std::vector<std::uint8_t> m_pixels;
  std::function<std::vector<std::uint8_t>()> m_source;
  std::string m_name;
  std::uint32_t m_gl_id = 0;
  std::uint32_t m_gl_generation = 0;
  bool m_dirty = true;
  bool m_sampler_dirty = true;
  std::uint32_t m_version = 1;
};

}  // namespace engine
