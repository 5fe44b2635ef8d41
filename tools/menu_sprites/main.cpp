// Draws the menu sprites into a folder (assets/sprites/menus):
//   menu_sprites assets/sprites/menus
// Clotted reds on near-black, with bone-white marks where a thumb has to find something.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sprite_paint/view.hpp"

using namespace sprite_paint;

namespace {

const colour well{0.07f, 0.01f, 0.012f, 0.88f};
const colour rim{0.62f, 0.05f, 0.04f, 1.0f};
const colour blood{0.78f, 0.07f, 0.05f, 1.0f};
const colour dark_blood{0.36f, 0.01f, 0.01f, 1.0f};
const colour bone{0.93f, 0.88f, 0.82f, 1.0f};

bool save(const canvas& p, const std::filesystem::path& folder, const std::string& name) {
  const auto path = folder / (name + ".png");
  if (p.save_png(path.string())) return true;
  std::fprintf(stderr, "menu_sprites: cannot write %s\n", path.string().c_str());
  return false;
}

// A dark round well with a red rim: the backdrop of every round button.
void button_well(view& p) {
  p.fill(circle(0.5f, 0.5f, 0.47f), rim);
  p.fill(circle(0.5f, 0.5f, 0.43f), well);
}

canvas arrow(bool right) {
  canvas c(64, 64);
  view p = view::picture_heights(c);
  button_well(p);
  const float s = right ? 1.0f : -1.0f;
  auto tri = sharp_polygon({{0.5f - 0.14f * s, 0.27f}, {0.5f + 0.2f * s, 0.5f}, {0.5f - 0.14f * s, 0.73f}});
  p.fill(grow(tri, 0.03f), dark_blood);
  // Lighter at the top, as if wet.
  p.fill(tri, vertical({0.92f, 0.12f, 0.08f, 1.0f}, {0.67f, 0.06f, 0.04f, 1.0f}, 0.0f, 1.0f));
  return c;
}

canvas knob() {
  canvas c(64, 64);
  view p = view::picture_heights(c);
  p.fill(circle(0.5f, 0.5f, 0.46f), dark_blood);
  p.fill(circle(0.5f, 0.5f, 0.40f), blood);
  p.fill(circle(0.5f, 0.5f, 0.22f), {0.2f, 0.0f, 0.0f, 1.0f});
  p.fill(circle(0.4f, 0.36f, 0.07f), {1.0f, 0.75f, 0.7f, 0.6f});
  return c;
}

canvas back_chevron() {
  canvas c(64, 64);
  view p = view::picture_heights(c);
  button_well(p);
  auto chevron = unite({segment(0.58f, 0.3f, 0.38f, 0.5f, 0.055f), segment(0.38f, 0.5f, 0.58f, 0.7f, 0.055f)});
  p.fill(grow(chevron, 0.025f), dark_blood);
  p.fill(chevron, bone);
  return c;
}

canvas resume() {
  canvas c(64, 64);
  view p = view::picture_heights(c);
  button_well(p);
  auto tri = sharp_polygon({{0.4f, 0.3f}, {0.7f, 0.5f}, {0.4f, 0.7f}});
  p.fill(grow(tri, 0.03f), dark_blood);
  p.fill(tri, bone);
  return c;
}

// Full-screen backdrop over the paused picture: dim in the middle, nearly black and red at the
// edges.
canvas vignette() {
  canvas c(256, 144);
  view p = view::picture_heights(c);
  p.wash([](float x, float y) {
    const float dx = (x / (256.0f / 144.0f) - 0.5f) * 2.0f, dy = (y - 0.5f) * 2.0f;
    const float d = std::clamp(std::sqrt(dx * dx * 0.8f + dy * dy) / 1.3f, 0.0f, 1.0f);
    const float e = d * d;
    return colour{0.02f + 0.10f * e, 0.0f, 0.005f, 0.72f + 0.26f * e};
  });
  return c;
}

// Blood running down from the top edge of a panel; the band is the top fifth.
canvas drips() {
  canvas c(512, 64);
  view p = view::picture_heights(c);
  constexpr float wide = 8.0f;  // 512 / 64
  std::vector<shape> parts{rounded_box(-1.0f, -0.16f, wide + 1.0f, 0.16f, 0.0f)};  // the band, past both sides
  // Fixed drips, different lengths and widths, not evenly spaced.
  const float xs[] = {0.04f, 0.11f, 0.19f, 0.23f, 0.34f, 0.41f, 0.52f, 0.58f, 0.67f, 0.76f, 0.81f, 0.93f};
  const float ls[] = {0.45f, 0.25f, 0.8f, 0.35f, 0.55f, 0.3f, 0.9f, 0.4f, 0.28f, 0.65f, 0.33f, 0.5f};
  for (int i = 0; i < 12; ++i) {
    const float w = 0.03f + 0.015f * static_cast<float>(i % 3);
    const float len = ls[i] * 0.8f;
    const float x = xs[i] * wide;
    parts.push_back(segment(x, 0.1f, x, len, w));
    parts.push_back(circle(x, len + 0.02f, w * 1.5f));
  }
  p.fill(unite(parts), vertical({0.55f, 0.02f, 0.02f, 1.0f}, {0.35f, 0.02f, 0.02f, 1.0f}, 0.0f, 1.0f));
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: menu_sprites <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool ok = true;
  ok &= save(arrow(false), folder, "arrow_left");
  ok &= save(arrow(true), folder, "arrow_right");
  ok &= save(knob(), folder, "slider_knob");
  ok &= save(back_chevron(), folder, "back");
  ok &= save(resume(), folder, "resume");
  ok &= save(vignette(), folder, "vignette");
  ok &= save(drips(), folder, "drips");
  return ok ? 0 : 1;
}
