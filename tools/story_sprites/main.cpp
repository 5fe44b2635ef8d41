// Draws the game's logo into a folder (assets/sprites/story):
//   story_sprites assets/sprites/story
// The title in clotted, dripping blood; its O is an endoscope's tip seen head on inside a ring of
// colon wall: two lights, a lens and a working channel, which read as a face that stares back.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sprite_paint/canvas.hpp"

using namespace sprite_paint;

namespace {

constexpr float c_pi = 3.14159265f;
constexpr int c_width = 1100;
constexpr int c_height = 300;
constexpr float c_top = 40.0f;
constexpr float c_bottom = 200.0f;
constexpr float c_stroke = 16.0f;  // half width

// A small deterministic hash in 0..1, so the drips are the same on every run.
float hash(int i) {
  std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u + 0x9e3779b9u;
  h ^= h >> 15;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Hand-painted wobble on the strokes.
shape wobble(shape d) {
  return [d](float x, float y) { return d(x, y) + 1.8f * std::sin(x * 0.11f + y * 0.05f) * std::cos(y * 0.09f - x * 0.03f); };
}

struct glyphs {
  std::vector<shape> strokes;
  std::vector<std::pair<float, float>> drip_points;  // where blood runs down from
};

void bowl(glyphs& g, float ox) {
  const float r = 42.0f;
  g.strokes.push_back(segment(ox, c_top, ox + 38, c_top, c_stroke));
  g.strokes.push_back(arc(ox + 38, c_top + r, r, -c_pi / 2, c_pi / 2, c_stroke));
  g.strokes.push_back(segment(ox + 38, c_top + 2 * r, ox, c_top + 2 * r, c_stroke));
}

glyphs title(float& emblem_x) {
  glyphs g;
  float ox = 40.0f;
  const float gap = 54.0f;
  auto vertical = [&](float x) {
    g.strokes.push_back(segment(x, c_top, x, c_bottom, c_stroke));
    g.drip_points.push_back({x, c_bottom});
  };
  // P
  vertical(ox);
  bowl(g, ox);
  g.drip_points.push_back({ox + 50, c_top + 84});
  ox += 80 + gap;
  // E
  vertical(ox);
  g.strokes.push_back(segment(ox, c_top, ox + 66, c_top, c_stroke));
  g.strokes.push_back(segment(ox, c_top + 80, ox + 52, c_top + 80, c_stroke));
  g.strokes.push_back(segment(ox, c_bottom, ox + 68, c_bottom, c_stroke));
  g.drip_points.push_back({ox + 36, c_top + 80});
  g.drip_points.push_back({ox + 60, c_bottom});
  ox += 68 + gap;
  // L L
  for (int i = 0; i < 2; ++i) {
    vertical(ox);
    g.strokes.push_back(segment(ox, c_bottom, ox + 62, c_bottom, c_stroke));
    g.drip_points.push_back({ox + 48, c_bottom});
    ox += 62 + gap;
  }
  // I
  vertical(ox);
  ox += gap;
  // M
  vertical(ox);
  g.strokes.push_back(segment(ox, c_top, ox + 54, c_top + 104, c_stroke));
  g.strokes.push_back(segment(ox + 54, c_top + 104, ox + 108, c_top, c_stroke));
  vertical(ox + 108);
  g.drip_points.push_back({ox + 54, c_top + 112});
  ox += 108 + gap;
  // O: the emblem's place
  emblem_x = ox + 62;
  ox += 124 + gap;
  // R
  vertical(ox);
  bowl(g, ox);
  g.strokes.push_back(segment(ox + 34, c_top + 84, ox + 84, c_bottom, c_stroke));
  g.drip_points.push_back({ox + 84, c_bottom});
  return g;
}

shape drips(const std::vector<std::pair<float, float>>& points, int seed) {
  std::vector<shape> parts;
  int i = seed;
  for (auto [x, y] : points) {
    const int count = 1 + static_cast<int>(hash(++i) * 2.0f);
    for (int k = 0; k < count; ++k) {
      const float dx = (hash(++i) - 0.5f) * 18.0f;
      const float len = 14.0f + hash(++i) * 62.0f;
      const float w = 4.0f + hash(++i) * 3.5f;
      parts.push_back(segment(x + dx, y, x + dx, y + len, w));
      parts.push_back(circle(x + dx, y + len + w * 0.6f, w * 1.55f));
    }
  }
  return unite(parts);
}

shade blood() {
  return [](float x, float y) {
    const float t = std::clamp((y - c_top) / (c_bottom + 80.0f - c_top), 0.0f, 1.0f);
    const float speck = 0.06f * std::sin(x * 0.7f) * std::sin(y * 0.9f + x * 0.2f);
    return colour{0.86f - 0.42f * t + speck, 0.07f - 0.05f * t, 0.05f - 0.035f * t, 1.0f};
  };
}

void emblem(canvas& p, float cx, float cy) {
  // A ring of bowel wall around the tip, with its folds.
  p.fill(circle(cx, cy, 80.0f), colour{0.05f, 0.0f, 0.0f, 1.0f});
  p.fill(ring(cx, cy, 62.0f, 17.0f), [=](float x, float y) {
    const float a = std::atan2(y - cy, x - cx);
    const float fold = 0.5f + 0.5f * std::sin(a * 9.0f);
    const float r = std::hypot(x - cx, y - cy);
    const float rim = std::clamp(1.0f - std::fabs(r - 62.0f) / 17.0f, 0.0f, 1.0f);
    return colour{0.55f + 0.3f * rim - 0.18f * fold, 0.16f + 0.14f * rim - 0.08f * fold, 0.17f + 0.1f * rim - 0.08f * fold, 1.0f};
  });
  // The tip: brushed steel, darker at the rim.
  p.fill(circle(cx, cy, 40.0f), [=](float x, float y) {
    const float r = std::hypot(x - cx, y - cy) / 40.0f;
    const float v = 0.34f - 0.18f * r + 0.05f * std::sin((x - y) * 0.5f);
    return colour{v, v * 1.02f, v * 1.1f, 1.0f};
  });
  p.fill(ring(cx, cy, 40.0f, 2.2f), colour{0.62f, 0.64f, 0.68f, 1.0f});
  // Two lights with their glow.
  const float lights[2][2] = {{cx + 18.0f, cy - 16.0f}, {cx + 16.0f, cy + 19.0f}};
  for (auto& l : lights) {
    for (int k = 4; k >= 1; --k)
      p.fill(circle(l[0], l[1], 7.0f + 5.0f * static_cast<float>(k)), colour{1.0f, 0.92f, 0.7f, 0.1f});
    p.fill(circle(l[0], l[1], 7.5f), colour{1.0f, 0.98f, 0.9f, 1.0f});
  }
  // The lens: dark glass with a glint.
  p.fill(circle(cx - 14.0f, cy - 8.0f, 14.0f), colour{0.02f, 0.03f, 0.07f, 1.0f});
  p.fill(ring(cx - 14.0f, cy - 8.0f, 14.0f, 1.6f), colour{0.5f, 0.52f, 0.56f, 1.0f});
  p.fill(circle(cx - 19.0f, cy - 13.0f, 3.6f), colour{0.9f, 0.95f, 1.0f, 0.9f});
  // The working channel, where the instruments come out.
  p.fill(circle(cx - 13.0f, cy + 22.0f, 8.0f), colour{0.0f, 0.0f, 0.0f, 1.0f});
  p.fill(ring(cx - 13.0f, cy + 22.0f, 8.0f, 1.4f), colour{0.48f, 0.49f, 0.52f, 1.0f});
  // Blood gathers under the ring and runs.
  p.fill(drips({{cx - 30.0f, cy + 74.0f}, {cx + 8.0f, cy + 78.0f}, {cx + 40.0f, cy + 66.0f}}, 91), blood());
}

canvas logo() {
  canvas p(c_width, c_height);
  float emblem_x = 0.0f;
  const glyphs g = title(emblem_x);
  const shape letters = wobble(unite(g.strokes));
  const shape running = drips(g.drip_points, 17);
  const shape all = unite({letters, running});
  // A dark clot around everything, then the blood, then a wet sheen along the tops.
  p.fill(grow(all, 5.0f), colour{0.09f, 0.0f, 0.0f, 1.0f});
  p.fill(all, blood());
  p.fill(subtract(letters, [letters](float x, float y) { return letters(x, y - 7.0f); }),
         colour{1.0f, 0.55f, 0.5f, 0.45f});
  emblem(p, emblem_x, (c_top + c_bottom) * 0.5f);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: story_sprites <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const auto path = folder / "logo.png";
  if (!logo().save_png(path.string())) {
    std::fprintf(stderr, "story_sprites: cannot write %s\n", path.string().c_str());
    return 1;
  }
  return 0;
}
