#pragma once
// A render target: a colour texture (and optionally a depth buffer) that cameras draw into.
// Targets are RGBA8, clamped at the edges and point filtered unless set otherwise.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/layer_coverage.hpp"
#include "platform/render/texture.hpp"

namespace engine {

class render_texture : public texture {
 public:
  render_texture(int width, int height, bool depth = true, filter_mode filter = filter_mode::point);
  // Same format and size as another target.
  static std::unique_ptr<render_texture> like(const render_texture& other);
  ~render_texture() override;

  // Targets that scenes name ("3d_low"): made on first mention and kept for the run, so that
  // a camera and the image showing its picture share one. Size 0 asks for the named one only
  // (nullptr when it does not exist yet).
  static render_texture* named(const std::string& name, int width = 0, int height = 0, bool depth = true);
  static void clear_named();

  // Pooled targets for passes within a frame (image effects); give them back the same frame.
  // One not asked for in c_temporary_idle_frames frames is freed (a scene that drew through a
  // window-sized one leaves it behind otherwise); the render service ages them once a frame.
  static constexpr int c_temporary_idle_frames = 60;
  static render_texture* get_temporary(int width, int height, bool depth = false);
  static void release_temporary(render_texture* t);
  static void release_idle_temporaries();
  static int temporary_count();

  bool has_depth() const { return m_depth; }
  // The colour attachment; creates the GPU objects on first use.
  std::uint32_t gl_id() override;
  std::uint32_t framebuffer();
  void resize_target(int width, int height);
  // Frees the GPU objects; the target is made again if drawn into later.
  void destroy();
  // Reads the pixels back (RGBA8, bottom row first) into the CPU copy and returns it.
  const std::vector<std::uint8_t>& read_back();
  // Writes the target as PNG (top row first). False without a GL context or on a write error.
  bool save_png(const std::string& path);
  // Where the last drawing into the target left anything but transparent pixels; nullptr when
  // nobody said or it was drawn into since, which counts as all of it.
  const layer_coverage* drawn_area() const { return m_area_version == m_version ? &m_area : nullptr; }
  void set_drawn_area(const layer_coverage& area) {
    m_area = area;
    m_area_version = m_version;
  }
  // A uniform colour (premultiplied) to lay over the whole picture where it is composed onto
  // the window, told frame by frame by whoever left it out of the picture itself (a fade); clear
  // for any other frame.
  struct veil_colour {
    float r = 0, g = 0, b = 0, a = 0;
  };
  void set_veil(const veil_colour& premultiplied, std::uint64_t frame) {
    m_veil = premultiplied;
    m_veil_frame = frame;
  }
  veil_colour veil(std::uint64_t frame) const { return m_veil_frame == frame ? m_veil : veil_colour{}; }

 private:
  void create();
  bool m_depth;
  std::uint32_t m_fbo = 0;
  std::uint32_t m_depth_rb = 0;
  layer_coverage m_area;
  std::uint32_t m_area_version = 0;  // the content version `m_area` describes
  veil_colour m_veil;
  std::uint64_t m_veil_frame = ~0ull;
};

}  // namespace engine
