// Draws the tutorial prompt sprites into a folder (assets/sprites/tutorial):
//   tutorial_sprites assets/sprites/tutorial
// Keyboard and mouse ("kb_") and gamepad ("gp_") pictures for the four lessons: move, look,
// switch instrument, use instrument. Bone-white devices on a dark well, the part to use in red,
// big shapes and thick strokes so that they read at thumbnail size on a phone.
#include <cstdio>
#include <filesystem>
#include <string>

#include "glyphs.hpp"
#include "sprite_paint/view.hpp"

using namespace sprite_paint;
using namespace tutorial_sprites;

namespace {

// Pictures are square, so in units of picture height both x and y run from 0 to 1.
constexpr int c_size = 256;

const colour well{0.07f, 0.01f, 0.012f, 0.9f};
const colour rim{0.62f, 0.05f, 0.04f, 1.0f};
const colour bone{0.93f, 0.88f, 0.82f, 1.0f};
const colour ash{0.45f, 0.41f, 0.39f, 1.0f};
const colour ink{0.12f, 0.03f, 0.03f, 1.0f};
const colour blood{0.86f, 0.1f, 0.07f, 1.0f};
const colour glow{1.0f, 0.88f, 0.67f, 1.0f};

canvas backdrop() {
  canvas c(c_size, c_size);
  view v = view::picture_heights(c);
  v.fill(rounded_box(0.02f, 0.02f, 0.98f, 0.98f, 0.12f), rim);
  v.fill(rounded_box(0.05f, 0.05f, 0.95f, 0.95f, 0.1f), well);
  return c;
}

// A key cap with a label; `lit` keys are the ones to press.
void key(view& c, float x0, float y0, float x1, float y1, const char* text, bool lit) {
  // The same cap 0.02 lower, painted first, so that only a dark lip shows below the key.
  c.fill(rounded_box(x0, y0 + 0.02f, x1, y1 + 0.02f, 0.035f), ink);
  c.fill(rounded_box(x0, y0, x1, y1, 0.035f), lit ? bone : ash);
  // Text is half the cap's height and its strokes scale with it: a 0.24 cap gets 0.12 high letters
  // with a half width of 0.0108.
  const float h = (y1 - y0) * 0.5f;
  c.fill(label(text, (x0 + x1) * 0.5f, (y0 + y1) * 0.5f, h, h * 0.09f), lit ? ink : well);
}

// The radius follows the width, just under half of it, so the ends are almost semicircles. This
// expects a body taller than it is wide.
shape mouse_body(float x0, float y0, float x1, float y1) { return rounded_box(x0, y0, x1, y1, (x1 - x0) * 0.45f); }

// Paints back to front: outline, body, lit button, dividing lines, wheel. The lines must follow
// the red fill to cover its cut edges, and the wheel must follow the lines to sit on top of them.
void mouse(view& c, float x0, float y0, float x1, float y1, bool left_lit, bool wheel_lit) {
  const shape body = mouse_body(x0, y0, x1, y1);
  c.fill(grow(body, 0.012f), ink);
  c.fill(body, bone);
  const float mx = (x0 + x1) * 0.5f, split = y0 + (y1 - y0) * 0.42f;
  // The box reaches a whole picture height past the left and top, so only its right and bottom
  // edges cut. The body is shrunk first so that a bone edge stays visible round the red.
  if (left_lit) c.fill(intersect(grow(body, -0.012f), rounded_box(x0 - 1, y0 - 1, mx - 0.008f, split, 0.0f)), blood);
  c.fill(segment(mx, y0, mx, split, 0.008f), ink);
  c.fill(segment(x0 + 0.01f, split, x1 - 0.01f, split, 0.008f), ink);
  const float ww = (x1 - x0) * 0.12f;
  c.fill(rounded_box(mx - ww, y0 + (y1 - y0) * 0.12f, mx + ww, y0 + (y1 - y0) * 0.32f, ww * 0.9f), wheel_lit ? blood : ink);
}

// Four arrows pointing away from a centre.
void spread_arrows(view& c, float cx, float cy, float from, float to, colour col) {
  // `from` and `to` are the distances of tail and tip from the centre; `from` has to clear
  // whatever is drawn there.
  const float w = 0.022f, head = 0.05f;
  const shape arrows = unite({arrow(cx - from, cy, cx - to, cy, w, head), arrow(cx + from, cy, cx + to, cy, w, head),
                              arrow(cx, cy - from, cx, cy - to, w, head), arrow(cx, cy + from, cx, cy + to, w, head)});
  // Outlined, since they lie on the pale body.
  c.fill(grow(arrows, 0.012f), ink);
  c.fill(arrows, col);
}

// Centres of the controls in picture heights. gp_move and gp_look repeat the stick centres as
// plain numbers for their arrows, so move both together.
struct pad_layout {
  float left_stick_x = 0.34f, left_stick_y = 0.52f;
  float right_stick_x = 0.6f, right_stick_y = 0.66f;
  float face_x = 0.72f, face_y = 0.5f;
};

// One bit each, so that a lesson can light several parts with |.
enum pad_part { pad_left_stick = 1, pad_right_stick = 2, pad_shoulders = 4, pad_face_xb = 8, pad_right_trigger = 16 };

// `quiet` leaves the face buttons and the d-pad out, to make room round the right stick.
void gamepad(view& c, int lit, bool quiet = false) {
  const pad_layout p;
  // Triggers, then shoulders, behind the body.
  c.fill(rounded_box(0.17f, 0.16f, 0.33f, 0.3f, 0.04f), (lit & pad_right_trigger) ? ash : ash);
  // Each layer hides the lower edge of the one before: the trigger ends at 0.3 under a shoulder
  // that starts at 0.27, and the shoulder ends at 0.36 under a body that starts at 0.33.
  c.fill(rounded_box(0.67f, 0.16f, 0.83f, 0.3f, 0.04f), (lit & pad_right_trigger) ? blood : ash);
  c.fill(rounded_box(0.13f, 0.27f, 0.37f, 0.36f, 0.04f), (lit & pad_shoulders) ? blood : ash);
  c.fill(rounded_box(0.63f, 0.27f, 0.87f, 0.36f, 0.04f), (lit & pad_shoulders) ? blood : ash);
  const shape body = unite({rounded_box(0.1f, 0.33f, 0.9f, 0.7f, 0.14f), circle(0.24f, 0.7f, 0.14f), circle(0.76f, 0.7f, 0.14f)});
  c.fill(grow(body, 0.012f), ink);
  c.fill(body, bone);
  // Sticks.
  auto stick = [&](float x, float y, bool on) {
    c.fill(circle(x, y, 0.085f), ink);
    c.fill(circle(x, y, 0.065f), on ? blood : ash);
  };
  stick(p.left_stick_x, p.left_stick_y, lit & pad_left_stick);
  stick(p.right_stick_x, p.right_stick_y, lit & pad_right_stick);
  // Arrows round the right stick reach 0.19 from (0.6, 0.66), which would run over both the d-pad
  // and the face buttons.
  if (quiet) return;
  // D-pad.
  c.fill(unite({rounded_box(0.4f, 0.66f, 0.48f, 0.7f, 0.01f), rounded_box(0.42f, 0.64f, 0.46f, 0.72f, 0.01f)}), ash);
  // Face buttons: north, west (X), east (B), south.
  const float r = 0.046f, d = 0.075f;
  // Neighbouring buttons are 0.075 * 1.414 = 0.106 apart. Their ink discs, 0.054 in radius, just
  // meet, while the coloured discs of 0.046 stay separate.
  auto face = [&](float x, float y, const char* t, bool on) {
    c.fill(circle(x, y, r + 0.008f), ink);
    c.fill(circle(x, y, r), on ? blood : ash);
    c.fill(label(t, x, y, r * 1.1f, 0.006f), on ? bone : well);
  };
  const bool xb = lit & pad_face_xb;
  face(p.face_x, p.face_y - d, "", false);
  face(p.face_x, p.face_y + d, "", false);
  face(p.face_x - d, p.face_y, "X", xb);
  face(p.face_x + d, p.face_y, "B", xb);
}

// Takes the name without its extension. A failure is reported here, so callers only pass the
// result on.
bool save(const canvas& c, const std::filesystem::path& folder, const std::string& name) {
  const auto path = folder / (name + ".png");
  if (c.save_png(path.string())) return true;
  std::fprintf(stderr, "tutorial_sprites: cannot write %s\n", path.string().c_str());
  return false;
}

canvas kb_move() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  // Centres three keys and two gaps: x = 0.5 - 0.36 - 0.04 = 0.1, so the row ends at 0.9. The
  // second row ends at 0.74, which leaves room for the arrows at 0.88.
  const float k = 0.24f, g = 0.04f, x = 0.5f - 1.5f * k - g, y0 = 0.22f, y1 = y0 + k + g;
  const char* top[] = {"Q", "W", "E"};
  const char* bottom[] = {"A", "S", "D"};
  for (int i = 0; i < 3; ++i) {
    const float kx = x + static_cast<float>(i) * (k + g);
    // In the top row only W is lit; Q and E stay ash and get the small arrows instead.
    key(c, kx, y0, kx + k, y0 + k, top[i], i == 1);
    key(c, kx, y1, kx + k, y1 + k, bottom[i], true);
  }
  // Sink and rise beside Q and E.
  c.fill(arrow(x + 0.03f, y0 - 0.12f, x + 0.03f, y0 - 0.02f, 0.016f, 0.04f), glow);
  // Since y grows downwards, this arrow beside E points up and the one beside Q points down.
  c.fill(arrow(x + 3 * k + 2 * g - 0.03f, y0 - 0.02f, x + 3 * k + 2 * g - 0.03f, y0 - 0.12f, 0.016f, 0.04f), glow);
  c.fill(unite({arrow(0.36f, 0.88f, 0.14f, 0.88f, 0.018f, 0.045f), arrow(0.64f, 0.88f, 0.86f, 0.88f, 0.018f, 0.045f)}), glow);
  return picture;
}

canvas kb_look() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  mouse(c, 0.38f, 0.3f, 0.62f, 0.72f, false, false);
  const float w = 0.024f, h = 0.055f;
  // Tails start 0.04 to 0.05 outside the mouse, so the arrows need no outline against the pale
  // body.
  c.fill(unite({arrow(0.33f, 0.51f, 0.1f, 0.51f, w, h), arrow(0.67f, 0.51f, 0.9f, 0.51f, w, h),
                arrow(0.5f, 0.26f, 0.5f, 0.08f, w, h), arrow(0.5f, 0.76f, 0.5f, 0.93f, w, h)}),
         glow);
  return picture;
}

canvas kb_switch() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  // Five keys and four gaps take 0.725 + 0.088 = 0.813, so the row runs from 0.0935 to 0.9065,
  // inside the backdrop's border.
  const float k = 0.145f, g = 0.022f, x = 0.5f - 2.5f * k - 2 * g;
  const char* digits[] = {"1", "2", "3", "4", "5"};
  for (int i = 0; i < 5; ++i) {
    const float kx = x + static_cast<float>(i) * (k + g);
    key(c, kx, 0.1f, kx + k, 0.1f + k, digits[i], true);
  }
  mouse(c, 0.39f, 0.38f, 0.61f, 0.9f, false, true);
  // One arrow up and one down, for both directions of the lit wheel.
  c.fill(unite({arrow(0.75f, 0.66f, 0.75f, 0.44f, 0.02f, 0.05f), arrow(0.25f, 0.6f, 0.25f, 0.82f, 0.02f, 0.05f)}), glow);
  return picture;
}

canvas kb_use() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  mouse(c, 0.31f, 0.2f, 0.69f, 0.9f, true, false);
  // "Hold": waves round the lit button.
  c.fill(intersect(ring(0.37f, 0.33f, 0.2f, 0.0125f), rounded_box(-1, -1, 0.3f, 0.28f, 0.0f)), glow);
  // The clipping box starts off the picture, so it keeps just the part of the ring above and to
  // the left of (0.26, 0.24), clear of the mouse body.
  c.fill(intersect(ring(0.37f, 0.33f, 0.28f, 0.0125f), rounded_box(-1, -1, 0.26f, 0.24f, 0.0f)), glow);
  return picture;
}

canvas gp_move() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  gamepad(c, pad_left_stick | pad_shoulders);
  // Centred on the left stick of pad_layout; the tails start at 0.09, past the stick's 0.085 disc.
  spread_arrows(c, 0.34f, 0.52f, 0.09f, 0.17f, glow);
  // x = 0.25 is the middle of the left shoulder, 0.13 to 0.37, and y = 0.1 lies above the
  // triggers.
  c.fill(label("LB", 0.25f, 0.1f, 0.07f, 0.01f), glow);
  c.fill(label("RB", 0.75f, 0.1f, 0.07f, 0.01f), glow);
  return picture;
}

canvas gp_look() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  gamepad(c, pad_right_stick, true);
  // Centred on the right stick of pad_layout, with the tails just past its disc.
  spread_arrows(c, 0.6f, 0.66f, 0.095f, 0.19f, glow);
  return picture;
}

canvas gp_switch() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  gamepad(c, pad_face_xb);
  // West for the previous instrument, east for the next.
  c.fill(unite({arrow(0.36f, 0.1f, 0.12f, 0.1f, 0.02f, 0.05f), arrow(0.64f, 0.1f, 0.88f, 0.1f, 0.02f, 0.05f)}), glow);
  // The letters sit between the two arrow tails, each next to the arrow for its own direction.
  c.fill(unite({label("X", 0.43f, 0.1f, 0.075f, 0.011f), label("B", 0.57f, 0.1f, 0.075f, 0.011f)}), glow);
  return picture;
}

canvas gp_use() {
  canvas picture = backdrop();
  view c = view::picture_heights(picture);
  gamepad(c, pad_right_trigger);
  // Fits in the gap between the triggers, from 0.33 to 0.67; the arrow then presses down on the
  // right one, stopping 0.01 above it.
  c.fill(label("RT", 0.5f, 0.2f, 0.08f, 0.012f), glow);
  c.fill(arrow(0.75f, 0.06f, 0.75f, 0.15f, 0.018f, 0.04f), glow);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong usage, 1 when a picture could not be written, 0 on success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: tutorial_sprites <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // An existing folder is fine; one that cannot be created throws.
  std::filesystem::create_directories(folder);
  // && stops at the first failed save, so later pictures are then neither drawn nor written.
  bool ok = save(kb_move(), folder, "kb_move_sprite") && save(kb_look(), folder, "kb_look_sprite") &&
            save(kb_switch(), folder, "kb_switch_sprite") && save(kb_use(), folder, "kb_use_sprite") &&
            save(gp_move(), folder, "gp_move_sprite") && save(gp_look(), folder, "gp_look_sprite") &&
            save(gp_switch(), folder, "gp_switch_sprite") && save(gp_use(), folder, "gp_use_sprite");
  return ok ? 0 : 1;
}
