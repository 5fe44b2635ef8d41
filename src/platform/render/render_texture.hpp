#pragma once
// A render target: a colour texture (and optionally a depth buffer) that cameras draw into.
#include "platform/render/texture.hpp"

namespace engine {

class render_texture : public texture {
 public:
  render_texture(int width, int height, bool depth = true, filter_mode filter = filter_mode::point);
  // Same format and size as another target.
  static std::unique_ptr<render_texture> like(const render_texture& other);
  ~render_texture() override;

  bool has_depth() const { return m_depth; }
  // The colour attachment; creates the GPU objects on first use.
  std::uint32_t gl_id() override;
  std::uint32_t framebuffer();
  void resize_target(int width, int height);
  void destroy();
  // Reads the pixels back (RGBA8, bottom row first) into the CPU copy and returns it.
  const std::vector<std::uint8_t>& read_back();
  // Writes the target as PNG (top row first).
  bool save_png(const std::string& path);

 private:
  void create();
  bool m_depth;
  std::uint32_t m_fbo = 0;
  std::uint32_t m_depth_rb = 0;
};

}  // namespace engine
