/*
 * Each fill visits the whole picture pixel by pixel, turns the shape's signed distance into a
 * coverage from 0 to 1 and blends the colour over what is stored. Colours come in and go out
 * straight, but are stored premultiplied: blend() multiplies by alpha and pixel(), which
 * save_png() reads through, divides it out again. Nothing is kept but the pixels, so the order of
 * the calls is the order of the layers.
 */
#include "sprite_paint/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Kept private to the painter so it links beside the engine, which carries its own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace sprite_paint {
namespace {

// The samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel, so a corner sample is 0.375 off
// centre both ways: hypot(0.375, 0.375) = 0.53.
constexpr int c_samples = 4;  // per side of a pixel
// Every sample lies within 0.53 pixels of the centre, so a shape whose distance never overstates
// covers a pixel wholly or not at all beyond this.
constexpr float c_clear_of_edge = 1.5f;

}  // namespace

canvas::canvas(int width, int height)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), {0, 0, 0, 0}) {}

float canvas::coverage(const shape& s, int x, int y) const {
  const float d = s(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  if (d > c_clear_of_edge) return 0.0f;
  if (d < -c_clear_of_edge) return 1.0f;
  int inside = 0;
  for (int sy = 0; sy < c_samples; ++sy)
    for (int sx = 0; sx < c_samples; ++sx)
      if (s(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / c_samples,
            static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / c_samples) <= 0.0f)
        ++inside;
  // Coverage moves in steps of 1/16: 6 samples inside give 0.375.
  return static_cast<float>(inside) / (c_samples * c_samples);
}

void canvas::blend(int x, int y, colour c, float coverage) {
  auto& p = m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
  // Coverage acts as extra transparency. Opaque red at coverage 0.5 on an empty pixel stores (0.5,
  // 0, 0, 0.5), which pixel() gives back as full red at alpha 0.5.
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

void canvas::fill(const shape& s, const shade& sh) {
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      const float cover = coverage(s, x, y);
      // The shade is asked only where something will be painted, and once per pixel however many
      // samples were taken.
      if (cover > 0.0f) blend(x, y, sh(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), cover);
    }
}

void canvas::fill(const shape& s, colour c) {
  fill(s, [c](float, float) { return c; });
}

void canvas::fill_outlined(const shape& s, colour inside, colour outline, float outline_width) {
  // The outline is the whole grown shape, not just a rim, so a translucent inside colour lets the
  // outline colour show through.
  fill(grow(s, outline_width), outline);
  fill(s, inside);
}

void canvas::wash(const shade& sh) {
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) blend(x, y, sh(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 1.0f);
}

colour canvas::pixel(int x, int y) const {
  const auto& p = m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
  // An unpainted pixel has no colour to recover, and dividing by its zero alpha would give NaN.
  if (p[3] <= 0.0f) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

bool canvas::save_png(const std::string& path) const {
  // The clamp comes before the cast because a shade may leave 0..1: 1.2 is written as 255 instead
  // of wrapping, and 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::vector<std::uint8_t> out(m_pixels.size() * 4);
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      const colour c = pixel(x, y);
      auto* o = &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
      o[0] = byte(c.r);
      o[1] = byte(c.g);
      o[2] = byte(c.b);
      o[3] = byte(c.a);
    }
  return stbi_write_png(path.c_str(), m_width, m_height, 4, out.data(), m_width * 4) != 0;
}

}  // namespace sprite_paint
