// Draws the advert layer's sprites into a folder (assets/sprites/mobile):
//   mobile_sprites assets/sprites/mobile
// Bright, clean shop colours on purpose: the advert layer sits over the game's dark reds and
// should read as the phone's, not the colon's.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "sprite_paint/canvas.hpp"

using namespace sprite_paint;

namespace {

// Components run from 0 to 1 with alpha last. The sprites derive their highlights and shadows from
// these with mix, so a change here shifts whole gradients.
const colour white{1, 1, 1, 1};
const colour gold{0.98f, 0.78f, 0.22f, 1};
const colour dark_gold{0.62f, 0.4f, 0.06f, 1};
const colour wood{0.62f, 0.34f, 0.14f, 1};
const colour dark_wood{0.36f, 0.17f, 0.06f, 1};

// A four-pointed sparkle.
shape sparkle(float cx, float cy, float r) {
  // The star's outline is concave, so it is built from two thin convex diamonds laid crosswise.
  // With r = 13 each diamond reaches 13 px along its long axis and 2.86 px along the short one.
  return unite({polygon({{cx, cy - r}, {cx + r * 0.22f, cy}, {cx, cy + r}, {cx - r * 0.22f, cy}}),
                polygon({{cx - r, cy}, {cx, cy - r * 0.22f}, {cx + r, cy}, {cx, cy + r * 0.22f}})});
}

// Painted from back to front: glow, ground shadow, body, lid, bands, rim, lock, sparkles. Moving a
// fill changes what it covers.
canvas treasure_box() {
  canvas s(192, 192);
  // A warm glow behind the chest.
  s.fill(circle(96, 96, 92), [](float x, float y) {
    // d runs from 0 at the centre to 1 at the rim of the glow. The squared falloff takes alpha
    // from 0.55 through about 0.14 at half radius to 0 at the rim, so the disc shows no edge.
    const float d = std::hypot(x - 96, y - 96) / 92.0f;
    return colour{1.0f, 0.86f, 0.35f, 0.55f * (1 - d) * (1 - d)};
  });
  s.fill(ellipse(96, 168, 70, 10), colour{0, 0, 0, 0.35f});
  // Body and the rounded lid.
  s.fill(rounded_box(30, 94, 162, 166, 8), dark_wood);
  // The 4 px inset leaves the dark wood beneath showing as an outline, and the gradient's ends
  // match the box's top and bottom.
  s.fill(rounded_box(34, 98, 158, 162, 6), vertical(wood, mix(wood, dark_wood, 0.55f), 98, 162));
  // The first part is the upper half of an ellipse, from y = 46 down to the cut at 96. The box
  // below it gives the lid straight sides and reaches y = 98, overlapping the body that starts at
  // 94.
  auto lid = unite({intersect(ellipse(96, 96, 66, 50), rounded_box(30, 40, 162, 96, 0)), rounded_box(30, 78, 162, 98, 4)});
  s.fill(lid, dark_wood);
  // A negative grow shrinks the lid, which leaves a dark outline to match the body's.
  s.fill(grow(lid, -4), vertical(mix(wood, white, 0.18f), wood, 50, 96));
  for (float y : {120.0f, 142.0f}) s.fill(rounded_box(36, y, 156, y + 3, 1), colour{dark_wood.r, dark_wood.g, dark_wood.b, 0.7f});
  s.fill(rounded_box(40, 66, 152, 69, 1), colour{dark_wood.r, dark_wood.g, dark_wood.b, 0.6f});
  // Gold bands over lid and body, and the rim at the seam.
  for (float x : {50.0f, 130.0f}) {
    // Each strip is taller than the chest needs and is cut to the chest's silhouette, so its top
    // follows the curve of the lid.
    auto band = intersect(rounded_box(x, 40, x + 13, 166, 2), unite({lid, rounded_box(30, 94, 162, 166, 8)}));
    s.fill(band, vertical(mix(gold, white, 0.3f), dark_gold, 40, 166));
  }
  // The rim is 2 px wider than the chest on each side and hides the overlap of lid and body.
  s.fill(rounded_box(28, 90, 164, 102, 3), vertical(mix(gold, white, 0.35f), dark_gold, 90, 102));
  // The lock with its keyhole.
  s.fill(rounded_box(80, 84, 112, 122, 6), dark_gold);
  s.fill(rounded_box(83, 87, 109, 119, 5), vertical(mix(gold, white, 0.4f), gold, 87, 119));
  // The round hole ends at y = 103.5 and the slot starts at 101, so the two join into one keyhole.
  s.fill(unite({circle(96, 99, 4.5f), polygon({{93, 101}, {99, 101}, {101, 112}, {91, 112}})}), colour{0.22f, 0.1f, 0.02f, 1});
  // Sparkles.
  s.fill(sparkle(40, 36, 13), colour{1, 1, 0.85f, 0.95f});
  s.fill(sparkle(158, 52, 9), colour{1, 1, 0.85f, 0.9f});
  s.fill(sparkle(150, 16, 6), colour{1, 1, 0.85f, 0.8f});
  return s;
}

canvas eye() {
  canvas s(192, 128);
  // Almond: where two large circles overlap.
  auto almond = intersect(circle(96, 150, 112), circle(96, -22, 112));
  s.fill(grow(almond, 5), colour{0.1f, 0.28f, 0.22f, 1});
  s.fill(almond, vertical(colour{0.93f, 0.95f, 0.96f, 1}, white, 20, 108));
  // The iris spans y = 30 to 98, beyond both lids, so it has to be clipped to the almond. The
  // highlights further down lie well inside and need no clipping.
  auto inside = [almond](shape sh) { return intersect(sh, almond); };
  s.fill(inside(circle(96, 64, 34)), [](float x, float y) {
    const float d = std::hypot(x - 96, y - 64) / 34.0f;
    return mix(colour{0.3f, 0.78f, 0.58f, 1}, colour{0.05f, 0.36f, 0.3f, 1}, d);
  });
  s.fill(inside(circle(96, 64, 15)), colour{0.04f, 0.05f, 0.06f, 1});
  s.fill(circle(106, 53, 7), colour{1, 1, 1, 0.95f});
  s.fill(circle(86, 76, 3.5f), colour{1, 1, 1, 0.7f});
  // Lashes above the upper lid.
  for (int i = -2; i <= 2; ++i) {
    // Lashes fan out from straight up in steps of 0.33 radians. At i = 2 the root is about 69 px
    // sideways, still short of the eye's corner at 72.
    const float a = 3.14159f * 0.5f + i * 0.33f;
    // The roots lie on the circle that forms the upper lid, so its centre and radius must match
    // the almond's. The sine is subtracted because y points down.
    const float bx = 96 + std::cos(a) * 112, by = 150 - std::sin(a) * 112;
    const float ex = 96 + std::cos(a) * 128, ey = 150 - std::sin(a) * 128;
    s.fill(segment(bx, by, ex, ey, 3.5f), colour{0.1f, 0.28f, 0.22f, 1});
  }
  return s;
}

canvas close_button() {
  canvas s(64, 64);
  s.fill(circle(32, 32, 30), colour{1, 1, 1, 0.9f});
  s.fill(circle(32, 32, 26), colour{0.12f, 0.12f, 0.14f, 0.92f});
  s.fill(unite({segment(22, 22, 42, 42, 3.2f), segment(42, 22, 22, 42, 3.2f)}), white);
  return s;
}

canvas play_button() {
  canvas s(128, 128);
  s.fill(circle(64, 64, 60), colour{1, 1, 1, 0.95f});
  s.fill(circle(64, 64, 53), colour{0, 0, 0, 0.45f});
  // The triangle's centroid is at x = 64.7, close to the disc's centre at 64, so it looks balanced
  // although its bounding box is centred at 72.
  s.fill(polygon({{50, 38}, {94, 64}, {50, 90}}), white);
  return s;
}

canvas pill(colour top, colour bottom, colour rim) {
  canvas s(240, 80);
  // A radius of 38 is half the 76 px height, which makes the ends full half circles. The inner box
  // keeps this with 35 for a height of 70.
  s.fill(rounded_box(2, 2, 238, 78, 38), rim);
  s.fill(rounded_box(5, 5, 235, 75, 35), vertical(top, bottom, 5, 75));
  s.fill(rounded_box(22, 9, 218, 24, 8), colour{1, 1, 1, 0.22f});
  return s;
}

canvas card() {
  canvas s(480, 300);
  s.fill(rounded_box(0, 0, 480, 300, 30), colour{0.82f, 0.8f, 0.76f, 1});
  // Inset and corner radius both change by 3, so the border keeps its width around the corners.
  s.fill(rounded_box(3, 3, 477, 297, 27), vertical(white, colour{0.95f, 0.94f, 0.9f, 1}, 3, 297));
  return s;
}

// The fake product of the stand-in advert: a bottle of gut-friendly pills.
canvas product() {
  canvas s(160, 224);
  s.fill(ellipse(80, 212, 56, 9), colour{0, 0, 0, 0.25f});
  s.fill(rounded_box(26, 52, 134, 212, 22), colour{0.72f, 0.74f, 0.76f, 1});
  s.fill(rounded_box(29, 55, 131, 209, 20), [](float x, float) {
    // t goes from 0 to 1 across the bottle. The lightest strip is at t = 0.3, about x = 60, and
    // the mix reaches 0.42 at the left edge and 0.98 at the right, which reads as a rounded
    // surface.
    const float t = (x - 29) / 102.0f;
    return mix(colour{0.99f, 0.99f, 0.98f, 1}, colour{0.82f, 0.85f, 0.86f, 1}, std::abs(t - 0.3f) * 1.4f);
  });
  s.fill(rounded_box(40, 14, 120, 58, 8), vertical(colour{0.36f, 0.86f, 0.46f, 1}, colour{0.1f, 0.56f, 0.24f, 1}, 14, 58));
  // Ridges start at x = 46, 55 and so on up to 109, leaving a margin at both sides of the cap.
  for (float x = 46; x < 118; x += 9) s.fill(rounded_box(x, 18, x + 3, 54, 1), colour{0, 0.3f, 0.1f, 0.35f});
  s.fill(rounded_box(29, 98, 131, 170, 4), vertical(colour{0.2f, 0.7f, 0.36f, 1}, colour{0.1f, 0.5f, 0.24f, 1}, 98, 170));
  // A leaf on the label.
  auto leaf = intersect(circle(70, 150, 30), circle(96, 118, 30));
  s.fill(leaf, colour{0.9f, 1.0f, 0.8f, 1});
  s.fill(segment(66, 146, 96, 120, 1.6f), colour{0.1f, 0.5f, 0.24f, 1});
  return s;
}

// A plain disc, tinted by the image that shows it.
canvas round() {
  canvas s(64, 64);
  s.fill(circle(32, 32, 31), white);
  return s;
}

canvas icon_privacy() {
  canvas s(64, 64);
  // A box and a triangle give the top and the point. The clipped circle bulges past the triangle's
  // straight sides: at y = 40 it is 15.7 px wide from the middle, the triangle only 12.
  auto shield = unite({rounded_box(12, 8, 52, 30, 4), polygon({{12, 28}, {52, 28}, {32, 58}}),
                       intersect(circle(32, 26, 21), rounded_box(11, 26, 53, 50, 0))});
  s.fill(shield, white);
  s.fill(unite({segment(22, 32, 29, 39, 3), segment(29, 39, 42, 24, 3)}), colour{0.15f, 0.4f, 0.8f, 1});
  return s;
}

canvas icon_service() {
  canvas s(64, 64);
  // A headset: the band, two ear cups and the microphone.
  s.fill(subtract(circle(32, 34, 22), unite({circle(32, 34, 17), rounded_box(0, 34, 64, 64, 0)})), white);
  // The cups start at y = 30, above the band's cut at 34, and are wider than the band's ends, so
  // no gap shows between them.
  s.fill(rounded_box(6, 30, 18, 50, 5), white);
  s.fill(rounded_box(46, 30, 58, 50, 5), white);
  s.fill(segment(50, 50, 40, 56, 2.2f), white);
  s.fill(circle(37, 56, 4), white);
  return s;
}

canvas icon_more() {
  canvas s(64, 64);
  for (float x : {10.0f, 36.0f})
    for (float y : {10.0f, 36.0f}) s.fill(rounded_box(x, y, x + 18, y + 18, 5), white);
  return s;
}

canvas icon_clean() {
  canvas s(64, 64);
  // A waste bin with a lid.
  s.fill(rounded_box(10, 12, 54, 18, 2), white);
  s.fill(rounded_box(26, 6, 38, 13, 2), white);
  // The body starts 3 px below the lid, and that gap is what separates the two white shapes.
  s.fill(polygon({{14, 21}, {50, 21}, {46, 58}, {18, 58}}), white);
  for (float x : {25.0f, 32.0f, 39.0f}) s.fill(rounded_box(x - 1.5f, 27, x + 1.5f, 52, 1.5f), colour{0.3f, 0.3f, 0.32f, 1});
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mobile_sprites OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // Every sprite is painted before the first file is written. The names become the file names, so
  // renaming an entry renames its asset.
  const std::pair<const char*, canvas> sprites[] = {
      {"treasure_box", treasure_box()},
      {"eye", eye()},
      {"close", close_button()},
      {"play", play_button()},
      {"button_green", pill({0.42f, 0.88f, 0.45f, 1}, {0.12f, 0.6f, 0.24f, 1}, {0.06f, 0.4f, 0.14f, 1})},
      {"button_grey", pill({0.86f, 0.86f, 0.88f, 1}, {0.62f, 0.63f, 0.66f, 1}, {0.45f, 0.46f, 0.5f, 1})},
      {"button_gold", pill({1.0f, 0.88f, 0.4f, 1}, {0.9f, 0.6f, 0.1f, 1}, {0.62f, 0.38f, 0.04f, 1})},
      {"card", card()},
      {"product", product()},
      {"round", round()},
      {"icon_privacy", icon_privacy()},
      {"icon_service", icon_service()},
      {"icon_more", icon_more()},
      {"icon_clean", icon_clean()},
  };
  bool ok = true;
  for (auto& [name, s] : sprites) {
    const auto path = folder / (std::string(name) + ".png");
    // A failed write is reported and the loop goes on, so one run lists every file that could not
    // be written before the exit code becomes 1.
    if (!s.save_png(path.string())) {
      std::fprintf(stderr, "mobile_sprites: cannot write %s\n", path.string().c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
