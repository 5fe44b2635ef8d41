// Draws the browser edition's home-screen icons into a folder (web/icons):
//   web_icons web/icons
// The view down a lit colon: fleshy folds closing in on a dark lumen, the endoscope's light on
// the near wall. The maskable icon keeps everything inside the middle 80 % that launchers show.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "sprite_paint/canvas.hpp"

using namespace sprite_paint;

namespace {

const colour flesh{0.9f, 0.45f, 0.47f, 1};
const colour dark_flesh{0.36f, 0.05f, 0.08f, 1};
const colour lumen{0.05f, 0.0f, 0.01f, 1};
const colour background{0.1f, 0.02f, 0.03f, 1};

// A fold: a circle whose edge bulges in and out a little, as the colon's folds do.
shape fold(float cx, float cy, float r, float wobble, float phase) {
  return [=](float x, float y) {
    const float a = std::atan2(y - cy, x - cx);
    const float edge = r * (1.0f + wobble * std::sin(3.0f * a + phase) + 0.5f * wobble * std::sin(5.0f * a - phase));
    // Shrunk so that it never overstates the true distance to the bulging edge.
    return (std::hypot(x - cx, y - cy) - edge) * 0.7f;
  };
}

// `inset` is the share of the side kept free round the picture.
canvas icon(int size, float inset, bool rounded) {
  canvas c(size, size);
  const float s = static_cast<float>(size);
  c.fill(rounded_box(0, 0, s, s, rounded ? s * 0.18f : 0.0f), background);
  const float half = s * (0.5f - inset);
  const float cx = s * 0.5f, cy = s * 0.5f;
  // The tunnel: folds from the near wall to the far bend, closer together and darker with
  // depth, drifting up and to the right as the colon turns away.
  const int folds = 9;
  for (int i = 0; i < folds; ++i) {
    const float t = static_cast<float>(i) / (folds - 1);
    const float depth = 1.0f - std::pow(1.0f - t, 1.8f);
    const float r = half * (0.97f - 0.84f * depth);
    const float x = cx + half * 0.2f * depth * depth;
    const float y = cy - half * 0.15f * depth * depth;
    const colour wall = mix(flesh, dark_flesh, std::pow(depth, 0.7f));
    auto f = fold(x, y, r, 0.05f * (1.0f - t * 0.5f), 1.7f * static_cast<float>(i));
    c.fill(f, [=](float px, float py) {
      // Lit from the lower left, where the endoscope's lamp sits; the fold's rim catches it.
      const float rim = std::clamp(std::hypot(px - x, py - y) / r, 0.0f, 1.0f);
      const float lamp = std::clamp(1.0f - std::hypot(px - (cx - half * 0.5f), py - (cy + half * 0.5f)) / (half * 1.6f), 0.0f, 1.0f);
      colour k = mix(mix(wall, dark_flesh, 0.5f), wall, rim * rim);
      return mix(k, colour{1, 0.82f, 0.78f, 1}, 0.35f * lamp * (1.0f - depth));
    });
  }
  const float far_x = cx + half * 0.2f, far_y = cy - half * 0.15f;
  c.fill(circle(far_x, far_y, half * 0.16f), [=](float px, float py) {
    const float d = std::clamp(std::hypot(px - far_x, py - far_y) / (half * 0.16f), 0.0f, 1.0f);
    return mix(lumen, mix(dark_flesh, lumen, 0.5f), d * d);
  });
  // Wet glints on the near folds.
  c.fill(ellipse(cx - half * 0.38f, cy + half * 0.62f, half * 0.2f, half * 0.045f), colour{1, 0.95f, 0.92f, 0.7f});
  c.fill(ellipse(cx - half * 0.7f, cy + half * 0.12f, half * 0.04f, half * 0.14f), colour{1, 0.95f, 0.92f, 0.5f});
  c.fill(ellipse(cx + half * 0.5f, cy + half * 0.45f, half * 0.08f, half * 0.025f), colour{1, 0.95f, 0.92f, 0.35f});
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_icons FOLDER\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (int size : {180, 192, 512}) ok = icon(size, 0.02f, size != 180).save_png((dir / ("icon-" + std::to_string(size) + ".png")).string()) && ok;
  ok = icon(512, 0.12f, false).save_png((dir / "icon-maskable-512.png").string()) && ok;
  if (!ok) std::fprintf(stderr, "web_icons: cannot write into %s\n", dir.string().c_str());
  return ok ? 0 : 1;
}
