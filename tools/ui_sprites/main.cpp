// Draws the touch-layout and HUD sprites into <out>/touch and <out>/hud.
//   ui_sprites assets/sprites
// Bone-white marks with a dark rim read on the red colon and on black alike. Shapes are in units
// of -1..1 across a sprite's width, y up.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sprite_paint/view.hpp"

using namespace sprite_paint;

namespace {
const colour bone{0.94f, 0.91f, 0.86f, 0.92f};
const colour rim{0.08f, 0.03f, 0.03f, 0.75f};
const colour shadow{0.06f, 0.02f, 0.02f, 0.45f};
const float rim_width = 0.05f;
constexpr float deg = 3.14159265f / 180.0f;

// Reports a failure and returns it instead of exiting, so the remaining sprites are still written.
bool save(const canvas& r, const std::filesystem::path& path) {
  if (r.save_png(path.string())) return true;
  std::fprintf(stderr, "ui_sprites: cannot write %s\n", path.string().c_str());
  return false;
}

// Round dark backdrop with a light border: every touch button sits on one.
void button_disc(view& r) {
  // The disc reaches 0.94 and the ring spans 0.865 to 0.935, so the border lies wholly on the dark
  // backdrop.
  r.fill(circle(0, 0, 0.94f), shadow);
  r.fill(ring(0, 0, 0.9f, 0.035f), {bone.r, bone.g, bone.b, 0.7f});
}

void icon(view& r, const shape& s) { r.fill_outlined(s, bone, rim, rim_width); }

// A solid triangle; pointing down mirrors it in y, which also reverses the point order, and
// polygon() accepts either.
shape chevron(bool up) {
  float s = up ? 1.0f : -1.0f;
  return polygon({{-0.5f, -0.22f * s}, {0.0f, 0.33f * s}, {0.5f, -0.22f * s}});
}

shape scanner_icon() {
  // A source with two waves spreading from it.
  const point c{-0.42f, -0.3f};
  // Both arcs share the source's centre. With y up, angles from about 0 to 90 degrees open towards
  // the upper right.
  return unite({circle(c.x, c.y, 0.14f), arc(c.x, c.y, 0.45f, -5 * deg, 95 * deg, 0.075f),
                arc(c.x, c.y, 0.8f, 2 * deg, 88 * deg, 0.075f)});
}

shape grabber_icon() {
  float w = 0.08f;
  // The segments share end points, and their round ends close the joints. The claw tips stop at x
  // = -0.16 and 0.16, which leaves an opening of 0.16 between their edges.
  return unite({segment(0, -0.78f, 0, -0.2f, w + 0.02f), segment(0, -0.2f, -0.42f, 0.2f, w),
                segment(-0.42f, 0.2f, -0.16f, 0.7f, w), segment(0, -0.2f, 0.42f, 0.2f, w),
                segment(0.42f, 0.2f, 0.16f, 0.7f, w)});
}

// Each of the 12 steps spans 30 degrees: the edge climbs from radius 0.55 to 0.8 over 18 degrees
// and falls back over 12, so the teeth lean to one side.
shape cutter_icon() {
  std::vector<point> teeth;
  const int n = 12;
  for (int i = 0; i < n; ++i) {
    float a0 = 6.2831853f * static_cast<float>(i) / n;
    float a1 = a0 + 6.2831853f * 0.6f / n;
    teeth.push_back({0.55f * std::cos(a0), 0.55f * std::sin(a0)});
    teeth.push_back({0.8f * std::cos(a1), 0.8f * std::sin(a1)});
  }
  return subtract(polygon(teeth), circle(0, 0, 0.17f));
}

shape laser_icon() {
  std::vector<point> burst;
  const point c{0.55f, 0.0f};
  for (int i = 0; i < 16; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 16;
    // Alternating radii over 16 points make 8 spikes. The longest reaches x = 0.89, still inside
    // the button's disc.
    float rad = (i % 2 == 0) ? 0.34f : 0.12f;
    burst.push_back({c.x + rad * std::cos(a), c.y + rad * std::sin(a)});
  }
  // The beam starts inside the box and ends inside the burst, so the union shows no gaps.
  return unite({rounded_box(-0.82f, -0.2f, -0.38f, 0.2f, 0.06f), segment(-0.4f, 0.0f, 0.5f, 0.0f, 0.06f),
                polygon(burst)});
}

shape flusher_icon() {
  // The triangle's lower corners lie just inside the circle, which is about 0.403 wide to each
  // side at that height, so the outline runs on without a notch.
  return unite({circle(0, -0.22f, 0.45f), polygon({{0, 0.78f}, {-0.4f, -0.02f}, {0.4f, -0.02f}})});
}

shape hand_icon() {
  std::vector<shape> parts{rounded_box(-0.31f, -0.66f, 0.35f, 0.06f, 0.16f)};
  const float xs[] = {-0.23f, -0.07f, 0.09f, 0.25f};
  const float tops[] = {0.42f, 0.6f, 0.62f, 0.48f};
  // Fingers start below the palm's top edge at 0.06 to join it. Spaced 0.16 apart and 0.14 wide,
  // they leave a gap of 0.02 that the dark rim fills, keeping them distinct.
  for (int i = 0; i < 4; ++i) parts.push_back(segment(xs[i], -0.1f, xs[i], tops[i], 0.07f));
  parts.push_back(segment(-0.28f, -0.38f, -0.62f, 0.02f, 0.08f));
  return unite(parts);
}

shape pause_icon() {
  return unite({rounded_box(-0.3f, -0.38f, -0.1f, 0.38f, 0.04f), rounded_box(0.1f, -0.38f, 0.3f, 0.38f, 0.04f)});
}

shape fire_icon() {
  // The four ticks cross the ring from inside to outside and stop short of the centre dot.
  return unite({ring(0, 0, 0.5f, 0.07f), circle(0, 0, 0.17f), segment(0, 0.36f, 0, 0.72f, 0.06f),
                segment(0, -0.36f, 0, -0.72f, 0.06f), segment(0.36f, 0, 0.72f, 0, 0.06f),
                segment(-0.36f, 0, -0.72f, 0, 0.06f)});
}
}  // namespace

// Exit codes: 2 for wrong usage, 1 if some sprite could not be saved, 0 when all were written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ui_sprites OUTPUT_FOLDER\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  // The folders must exist before the first save; this also creates the output folder itself.
  std::filesystem::create_directories(out / "touch");
  std::filesystem::create_directories(out / "hud");
  bool ok = true;

  {  // Joystick: a wide shaded well with a rim, and the knob that slides in it.
    canvas base_sprite(256, 256);
    // The view draws into the canvas it refers to, so the canvas is what gets saved and must
    // outlive the view.
    view base = view::centred(base_sprite);
    base.fill(circle(0, 0, 0.96f), {0.06f, 0.02f, 0.02f, 0.35f});
    base.fill(ring(0, 0, 0.92f, 0.03f), {bone.r, bone.g, bone.b, 0.6f});
    base.fill(ring(0, 0, 0.45f, 0.012f), {bone.r, bone.g, bone.b, 0.25f});
    for (int i = 0; i < 4; ++i) {
      float a = 1.5707963f * static_cast<float>(i);
      float c = std::cos(a), s = std::sin(a);
      // An arrowhead pointing outwards, turned by the angle: for i = 0 the tip is (0.82, 0) and
      // the base corners are (0.7, 0.08) and (0.7, -0.08). It stays inside the rim, which starts
      // at 0.89.
      point tip{0.82f * c, 0.82f * s}, l{0.7f * c - 0.08f * s, 0.7f * s + 0.08f * c},
          rr{0.7f * c + 0.08f * s, 0.7f * s - 0.08f * c};
      base.fill(polygon({tip, l, rr}), {bone.r, bone.g, bone.b, 0.5f});
    }
    ok &= save(base_sprite, out / "touch/joystick_base.png");
    canvas knob_sprite(128, 128);
    view knob = view::centred(knob_sprite);
    knob.fill(circle(0, 0, 0.95f), rim);
    knob.fill(circle(0, 0, 0.86f), {0.78f, 0.72f, 0.68f, 0.85f});
    // With y up this highlight sits towards the upper left, and it stays within the knob's face.
    knob.fill(circle(-0.2f, 0.22f, 0.4f), {1, 1, 1, 0.25f});
    ok &= save(knob_sprite, out / "touch/joystick_knob.png");
  }

  struct named_icon {
    const char* file;
    shape s;
  };
  // Paths are relative to the output folder, and their subfolder must be one of those created
  // above.
  const named_icon icons[] = {
      {"touch/btn_up.png", chevron(true)},          {"touch/btn_down.png", chevron(false)},
      {"touch/btn_pause.png", pause_icon()},         {"touch/weapon_0_hand.png", hand_icon()},
      {"touch/weapon_1_scanner.png", scanner_icon()}, {"touch/weapon_2_grabber.png", grabber_icon()},
      {"touch/weapon_3_cutter.png", cutter_icon()},  {"touch/weapon_4_laser.png", laser_icon()},
      {"touch/weapon_5_flusher.png", flusher_icon()},
  };
  for (const auto& i : icons) {
    canvas r(128, 128);
    view v = view::centred(r);
    // The disc has to come first, since each fill is composited over what is already there.
    button_disc(v);
    icon(v, i.s);
    ok &= save(r, out / i.file);
  }

  {  // The mark behind the instrument in hand: a warm ring outside the button's own border.
    canvas mark_sprite(128, 128);
    view mark = view::centred(mark_sprite);
    mark.fill(circle(0, 0, 0.98f), {1.0f, 0.72f, 0.2f, 0.25f});
    // Spans 0.81 to 0.99, while a button's disc ends at 0.94, so a thin band stays visible around
    // a button of the same size.
    mark.fill(ring(0, 0, 0.9f, 0.09f), {1.0f, 0.78f, 0.25f, 1.0f});
    ok &= save(mark_sprite, out / "touch/weapon_selected.png");
  }

  {  // The fire button is the largest control; its ring is brighter so the thumb finds it.
    canvas fire_sprite(256, 256);
    view fire = view::centred(fire_sprite);
    fire.fill(circle(0, 0, 0.96f), {0.25f, 0.03f, 0.03f, 0.55f});
    fire.fill(ring(0, 0, 0.91f, 0.04f), {bone.r, bone.g, bone.b, 0.85f});
    icon(fire, fire_icon());
    ok &= save(fire_sprite, out / "touch/btn_fire.png");
  }

  {  // Crosshair: drawn white; its image colour says in range (opaque) or out (faint).
    canvas cross_sprite(64, 64);
    view cross = view::centred(cross_sprite);
    // The ticks' round ends reach 0.9; with the 0.07 outline the mark ends at 0.97, just inside
    // the picture.
    shape mark = unite({ring(0, 0, 0.42f, 0.05f), circle(0, 0, 0.08f), segment(0, 0.55f, 0, 0.85f, 0.05f),
                        segment(0, -0.55f, 0, -0.85f, 0.05f), segment(0.55f, 0, 0.85f, 0, 0.05f),
                        segment(-0.55f, 0, -0.85f, 0, 0.05f)});
    cross.fill_outlined(mark, {1, 1, 1, 1}, {0, 0, 0, 0.6f}, 0.07f);
    ok &= save(cross_sprite, out / "hud/crosshair.png");

    canvas delay_sprite(128, 128);
    view delay = view::centred(delay_sprite);
    delay.fill_outlined(ring(0, 0, 0.7f, 0.12f), {1, 1, 1, 1}, {0, 0, 0, 0.6f}, 0.05f);
    ok &= save(delay_sprite, out / "hud/delay_ring.png");

    canvas panel_sprite(256, 128);
    view panel = view::centred(panel_sprite);
    // Units follow the width, so on this 2:1 canvas y runs only from -0.5 to 0.5.
    panel.fill(rounded_box(-0.98f, -0.48f, 0.98f, 0.48f, 0.08f), {bone.r, bone.g, bone.b, 0.8f});
    // Inset by 0.02 units, about 2.6 pixels at 128 pixels per unit, so the lighter box beneath
    // shows as a border.
    panel.fill(rounded_box(-0.96f, -0.46f, 0.96f, 0.46f, 0.07f), {0.09f, 0.02f, 0.03f, 0.88f});
    ok &= save(panel_sprite, out / "hud/panel.png");
  }
  return ok ? 0 : 1;
}
