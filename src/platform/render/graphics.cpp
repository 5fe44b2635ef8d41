/*
 * Forwards copies and window queries to the current render device, looked up on each call. With no
 * device, sizes come from the display, a blit does nothing and a capture is empty, so callers need
 * not check first. Saving a PNG builds on the capture.
 */
#include "platform/render/graphics.hpp"

#include <stb_image_write.h>

#include "platform/display/display.hpp"
#include "platform/render/render_device.hpp"
#include "platform/render/render_texture.hpp"

namespace engine::graphics {

bool available() { return render_device::current() != nullptr; }

int window_width() {
  auto* d = render_device::current();
  return d ? d->window_width() : display::screen_width();
}

int window_height() {
  auto* d = render_device::current();
  return d ? d->window_height() : display::screen_height();
}

void blit(texture& src, render_texture* dst, material* mat) {
  if (auto* d = render_device::current()) d->blit(src, dst, mat);
}

void blit(render_texture& src, render_texture& dst, material* mat) { blit(static_cast<texture&>(src), &dst, mat); }

std::vector<std::uint8_t> capture_window(int* width, int* height) {
  // Without a device both sizes are reported as 0, not as the display size.
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;
  if (auto* d = render_device::current()) px = d->capture_window(w, h);
  if (width) *width = w;
  if (height) *height = h;
  return px;
}

bool save_window_png(const std::string& path) {
  int w = 0, h = 0;
  auto px = capture_window(&w, &h);
  if (px.empty()) return false;
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> flipped(px.size());
  // PNG wants the top row first, so rows swap ends: with h = 3, row 0 lands in row 2 and row 1
  // stays.
  for (int y = 0; y < h; ++y)
    std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * row));
  return stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(row)) != 0;
}

}  // namespace engine::graphics
