#pragma once
// Drawing services outside the scene: full-screen copies through a material (image effects),
// and reading back the composed window.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class material;
class render_texture;
class texture;
}  // namespace engine

namespace engine::graphics {

// Whether the render service runs (a GL context exists).
bool available();
// The window's drawable size in pixels; the display size in runs that do not draw.
int window_width();
int window_height();

// Copies src over the whole of dst through a full-screen material ("blit", "dither"; its
// _MainTex is src for this call). No material: a plain point-filtered copy. A null dst is the
// window.
void blit(texture& src, render_texture* dst, material* mat = nullptr);
void blit(render_texture& src, render_texture& dst, material* mat = nullptr);

// The window's framebuffer as it is now, RGBA8, bottom row first (empty when not drawing).
std::vector<std::uint8_t> capture_window(int* width = nullptr, int* height = nullptr);
// The same, written as PNG (top row first).
bool save_window_png(const std::string& path);

}  // namespace engine::graphics
