/*
 * Turns characters into signed distance shapes made of thick polylines. A table gives each
 * character's centre lines in a unit box, glyph scales them into a box on the picture and flips y,
 * and label sets glyphs in equal cells about a centre. Nothing is painted here: the caller gets
 * one shape to fill with a colour.
 */
#include "glyphs.hpp"

#include <cmath>
#include <cstring>
#include <vector>

namespace tutorial_sprites {

using namespace sprite_paint;

namespace {
using stroke = std::vector<point>;

// Strokes in a unit box with y up.
std::vector<stroke> strokes_of(char c) {
  // These are centre lines, so the drawn stroke reaches half_width beyond them. A character
  // without a case has no strokes, which glyph turns into a blank.
  switch (c) {
    case 'W': return {{{0, 1}, {0.22f, 0}, {0.5f, 0.62f}, {0.78f, 0}, {1, 1}}};
    case 'A': return {{{0, 0}, {0.5f, 1}, {1, 0}}, {{0.22f, 0.4f}, {0.78f, 0.4f}}};
    case 'S':
      return {{{0.9f, 0.86f}, {0.72f, 1}, {0.28f, 1}, {0.1f, 0.86f}, {0.1f, 0.64f}, {0.3f, 0.53f}, {0.7f, 0.47f},
               {0.9f, 0.36f}, {0.9f, 0.14f}, {0.72f, 0}, {0.28f, 0}, {0.1f, 0.14f}}};
    case 'D': return {{{0.12f, 0}, {0.12f, 1}, {0.55f, 1}, {0.84f, 0.8f}, {0.9f, 0.5f}, {0.84f, 0.2f}, {0.55f, 0}, {0.12f, 0}}};
    case 'E': return {{{0.88f, 1}, {0.12f, 1}, {0.12f, 0}, {0.88f, 0}}, {{0.12f, 0.5f}, {0.7f, 0.5f}}};
    case 'Q': {
      stroke o;
      // Runs to 24 inclusive so that the last point falls back on the first and closes the
      // ellipse.
      for (int i = 0; i <= 24; ++i) {
        const float a = static_cast<float>(i) / 24.0f * 6.2831853f;
        o.push_back({0.5f + 0.42f * std::cos(a), 0.52f + 0.48f * std::sin(a)});
      }
      return {o, {{0.58f, 0.3f}, {0.95f, -0.04f}}};
    }
    case 'B':
      return {{{0.12f, 0}, {0.12f, 1}, {0.6f, 1}, {0.84f, 0.88f}, {0.84f, 0.64f}, {0.6f, 0.53f}, {0.12f, 0.53f}},
              {{0.6f, 0.53f}, {0.9f, 0.4f}, {0.9f, 0.13f}, {0.64f, 0}, {0.12f, 0}}};
    case 'X': return {{{0.05f, 0}, {0.95f, 1}}, {{0.05f, 1}, {0.95f, 0}}};
    case 'L': return {{{0.15f, 1}, {0.15f, 0}, {0.9f, 0}}};
    case 'R':
      return {{{0.12f, 0}, {0.12f, 1}, {0.6f, 1}, {0.86f, 0.88f}, {0.86f, 0.64f}, {0.6f, 0.52f}, {0.12f, 0.52f}},
              {{0.45f, 0.52f}, {0.9f, 0}}};
    case 'T': return {{{0.02f, 1}, {0.98f, 1}}, {{0.5f, 1}, {0.5f, 0}}};
    case '1': return {{{0.28f, 0.78f}, {0.56f, 1}, {0.56f, 0}}, {{0.28f, 0}, {0.84f, 0}}};
    case '2': return {{{0.1f, 0.8f}, {0.3f, 1}, {0.7f, 1}, {0.9f, 0.8f}, {0.9f, 0.6f}, {0.1f, 0}, {0.92f, 0}}};
    case '3':
      return {{{0.1f, 0.88f}, {0.3f, 1}, {0.7f, 1}, {0.9f, 0.86f}, {0.9f, 0.64f}, {0.7f, 0.52f}, {0.38f, 0.52f}},
              {{0.7f, 0.52f}, {0.9f, 0.38f}, {0.9f, 0.14f}, {0.7f, 0}, {0.3f, 0}, {0.1f, 0.12f}}};
    case '4': return {{{0.7f, 0}, {0.7f, 1}, {0.05f, 0.3f}, {0.95f, 0.3f}}};
    case '5':
      return {{{0.88f, 1}, {0.16f, 1}, {0.12f, 0.56f}, {0.58f, 0.62f}, {0.84f, 0.47f}, {0.9f, 0.26f}, {0.76f, 0.05f},
               {0.42f, 0}, {0.1f, 0.12f}}};
    default: return {};
  }
}
}  // namespace

shape glyph(char c, float x, float y, float w, float h, float half_width) {
  std::vector<shape> parts;
  for (auto& s : strokes_of(c)) {
    stroke placed;
    // Stroke y runs up but picture y runs down: p.y = 1 lands on the top edge y, p.y = 0 on y + h.
    for (auto& p : s) placed.push_back({x + p.x * w, y + (1.0f - p.y) * h});
    parts.push_back(polyline(placed, half_width));
  }
  // A distance this large is outside everywhere, so the blank paints nothing.
  if (parts.empty()) return [](float, float) { return 1e9f; };
  return unite(std::move(parts));
}

shape label(const char* text, float cx, float cy, float h, float half_width) {
  const int n = static_cast<int>(std::strlen(text));
  const float w = h * 0.72f, gap = h * 0.22f;
  // Two letters at h = 0.07 take 2 * 0.0504 + 0.0154 = 0.1162, so the first starts 0.0581 left of
  // cx. A blank still takes up its cell.
  const float total = static_cast<float>(n) * w + static_cast<float>(n - 1) * gap;
  std::vector<shape> parts;
  for (int i = 0; i < n; ++i)
    parts.push_back(glyph(text[i], cx - total * 0.5f + static_cast<float>(i) * (w + gap), cy - h * 0.5f, w, h, half_width));
  return unite(std::move(parts));
}

}  // namespace tutorial_sprites
